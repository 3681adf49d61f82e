#pragma once
// One subject's slot on the student card's page of this year: its name written vertically,
// difficulty, credits, mastery, the exam forecast, sign-ins with the marks they earn, and the
// overall forecast with its grade.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class Subject;

class SubjectDisplay : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> SubjectName, Difficulty, Credit, MasterLevel, ExamExpect,
      SignInTimes, NomalGrade, TotalExpect;

  void ShowSubject(const Subject& subject);
};

}  // namespace game
