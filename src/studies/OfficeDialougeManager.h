#pragma once
// The office's talk of the day, from "OfficeDialugesSetting": the colleagues 阿成 and 小伟 may
// each offer one dialogue in the office a day, and the head teacher sends the day's message by
// the career's flags (a promotion, today's and yesterday's urgent jobs).
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "studies/OfficeDialogueCommander.h"

namespace game {

class OfficeManager;
class StudentInformation;

class OfficeDialougeManager {
 public:
  static constexpr const char* kDocument = "OfficeDialugesSetting";
  static constexpr const char* kHeadTeacher = "班主任";
  static constexpr const char* kColleagues[] = {"阿成", "小伟"};
  static constexpr const char* kFirstDayMessage = "刚开学";

  // Reads the document and builds the choosers: the head teacher, then the colleagues in
  // order. On the run's first day the head teacher sends his first message.
  OfficeDialougeManager(StudentInformation& studentInformation, OfficeManager& officeManager);
  // The same from a document already read (the tests' own).
  OfficeDialougeManager(StudentInformation& studentInformation, OfficeManager& officeManager,
                        std::shared_ptr<pugi::xml_document> document);

  StudentInformation& studentInformation;
  OfficeManager& officeManager;
  std::unique_ptr<班主任> 班主任Dialogue;
  std::vector<std::unique_ptr<OfficeCharacterDialogueCommander>> CharacterDialogueCommanderList;

  // The person's section of the document; a null node, after "SomethingWrong", when none.
  pugi::xml_node LoadNode(const std::string& character) const;
  // Today's dialogues collected.
  void 初始化();
  // After the day pass's save: the new day's dialogues, then the head teacher's message.
  void DayGone();
  // The head teacher's message of the day by the career's flags; none on an ordinary day.
  void Send班主任Message();
  // The name of that message, or "" when the day needs none.
  static std::string HeadTeacherMessageName(const StudentInformation& r);

 private:
  void CollectTodayDialogues();
  std::shared_ptr<pugi::xml_document> document_;
};

}  // namespace game
