#pragma once
// The coding projects of the desk computer's coding app, whose downloads earn money, and the
// data assistant's messages about them. The hub keeps one for the world. STAND-IN: the projects
// come with the coding app; their messages only leave a trace in the log.
namespace game {

class CodingProjects {
 public:
  // The day's data message (a day pass).
  void SentProjectIncomeMessage();
  // The data message after a load.
  void SentProjectIncomeMessageByLoad();
  // Three days of data in one message (a school-year start).
  void SentProjectIncomeMessageVocation();
};

}  // namespace game
