#pragma once
// The coding projects of the desk computer's coding app and the data assistant's messages about
// them. The hub keeps one for the world and saves the projects with its record.
//
// Every day pass each published project collects a day of downloads and income; a school-year
// start collects three at once. The day's totals then come as a chat conversation of the data
// assistant ("XiaohuDataHandle"): its data card shows them and, played live, pays the income
// (PayTodayIncome); its end lets the protagonist comment on the downloads, with a mood gain
// that grows with them (SayTodayDataFeelling, SayVocationDataFeelling). A conversation never
// opened pays nothing.
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "phone/VErivProject.h"

namespace game {

class ContactList;

class CodingProjects {
 public:
  static constexpr const char* kDataDocument = "XiaohuDataHandle";
  static constexpr const char* kDaily = "每日";
  static constexpr const char* kVacation = "假期";
  // A school-year start brings the holiday's days at once.
  static constexpr int kVacationDays = 3;

  // The projects in creation order; never removed.
  std::vector<VErivProject> ProjectList;
  // The figures of the last collection (or, after a load, of the last day saved); not saved.
  int todayTotalDownload = 0;
  int todayTotalIncome = 0;

  int GetTodayTotalDownload() const { return todayTotalDownload; }
  int GetTodayTotalIncome() const { return todayTotalIncome; }

  // A new unpublished project named "项目" + the number of projects before it + ":" + its
  // type ("项目0:脚本" first); its index in ProjectList is the number.
  VErivProject& NewProject(VErivProjectType type);
  // Whether some project is still unpublished (only one may be at a time).
  bool CheckCodingProgram() const;
  // Carries out a day's plan in order: design steps add to the design points, code steps add
  // to the code points with the design points reached so far. Then the gains are queued, the
  // design line first: "项目增加了<n>Pt的设计分", "项目增加了<n>Pt的编程分".
  void DoProgramAction(VErivProject& project, const std::vector<ProgramAction>& actions);

  // The day pass: one day of every published project; the "每日" message when any is published.
  void SentProjectIncomeMessage(ContactList& contacts);
  // The school-year start: three days; the "假期" message when any project is published.
  void SentProjectIncomeMessageVocation(ContactList& contacts);
  // After a load: the last saved day's figures, no new day; the "每日" message when any project
  // is published.
  void SentProjectIncomeMessageByLoad(ContactList& contacts);
  // The first script of "XiaohuDataHandle" (at any depth) for "每日" or "假期"; a null node,
  // logged "SomethingWrong", for another situation or when the document has none. The node
  // lives as long as this owner.
  pugi::xml_node LoadSendDataMessage(const std::string& situation);

  // The data card played live: today's income, when above 0, into the player's money without
  // a notice. Once per collection: a second card of the same figures pays nothing.
  void PayTodayIncome();
  // The protagonist's comment on today's (or the holiday's) downloads, after the mood gain its
  // band gives, so the gain shows with the line.
  void SayTodayDataFeelling() const;
  void SayVocationDataFeelling() const;

  // A band of the comments: from `fromDownloads` on, this mood gain and this line.
  struct DataFeeling {
    int fromDownloads;
    int mood;
    const char* line;
  };
  static const DataFeeling& TodayDataFeeling(int downloads);
  static const DataFeeling& VocationDataFeeling(int downloads);

 private:
  // Today's totals anew over `days` collected days of every published project.
  void CollectDays(int days);
  bool AnyPublished() const;
  void SendDataMessage(ContactList& contacts, const char* situation);
  static void SayFeeling(const DataFeeling& feeling);

  // Read once; shared with today's messages that point into it.
  std::shared_ptr<const pugi::xml_document> dataDocument_;
  bool incomePaid_ = false;
};

}  // namespace game
