/*
 * Builds one dialogue chooser per speaker from a shared document and fills the career record's
 * list of today's dialogues from the colleagues. The head teacher is handled apart: the record's
 * flags are turned into a message name, which he then sends. The choosers keep references to the
 * record, so it must outlive this manager.
 */
#include "studies/OfficeDialougeManager.h"

#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/run/GameManager.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "studies/StudentInformation.h"

namespace game {

namespace {

std::shared_ptr<pugi::xml_document> ReadDocument() {
  std::unique_ptr<pugi::xml_document> doc =
      InteractiveManager::LoadXml(OfficeDialougeManager::kDocument);
  return doc ? std::shared_ptr<pugi::xml_document>(std::move(doc)) : nullptr;
}

}  // namespace

OfficeDialougeManager::OfficeDialougeManager(StudentInformation& studentInformation,
                                             OfficeManager& officeManager)
    : OfficeDialougeManager(studentInformation, officeManager, ReadDocument()) {}

// The parameter is moved from before the body runs, so LoadNode and the choosers use document_.
OfficeDialougeManager::OfficeDialougeManager(StudentInformation& record, OfficeManager& office,
                                             std::shared_ptr<pugi::xml_document> document)
    : studentInformation(record), officeManager(office), document_(std::move(document)) {
  班主任Dialogue =
      std::make_unique<班主任>(kHeadTeacher, LoadNode(kHeadTeacher), studentInformation, document_);
  for (const char* name : kColleagues)
    CharacterDialogueCommanderList.push_back(std::make_unique<OfficeCharacterDialogueCommander>(
        name, LoadNode(name), studentInformation, document_));
  if (Timer::Instance && Timer::Instance->GetDay() == 1 && GameManager::Instance &&
      GameManager::Instance->CurrentSchoolYear == SchoolYear::第一学年)
    班主任Dialogue->SendMessage(kFirstDayMessage);
}

// Returns the first section whose Name matches. A missing document takes the same logged path as a
// missing section, and the null node gives a chooser without dialogues.
pugi::xml_node OfficeDialougeManager::LoadNode(const std::string& character) const {
  if (document_)
    for (pugi::xpath_node n : engine::xml::select(*document_, "descendant::Character"))
      if (engine::xml::attr(n.node(), "Name") == character) return n.node();
  engine::Log::error("SomethingWrong: " + std::string(kDocument) + " has no section for " +
                     character);
  return {};
}

void OfficeDialougeManager::初始化() { CollectTodayDialogues(); }

void OfficeDialougeManager::DayGone() {
  CollectTodayDialogues();
  Send班主任Message();
}

// Appends to the record's list and clears nothing; colleagues with no offer add no entry.
void OfficeDialougeManager::CollectTodayDialogues() {
  for (const auto& commander : CharacterDialogueCommanderList)
    if (std::optional<DisplayDialogueInfo> d = commander->GetTodayDialogue())
      studentInformation.TodayDialogueList.push_back(std::move(*d));
}

// A promotion is tested first and hides yesterday's unfinished job. For example, a promotion to a
// post other than 会长 with an urgent job today gives "晋升后紧急事件", whatever happened yesterday.
std::string OfficeDialougeManager::HeadTeacherMessageName(const StudentInformation& r) {
  if (r.AfterPromoted) {
    if (r.UnionClass == StudentUnionClass::会长)
      return r.TodayHasURgent ? "升职学生会长后紧急事件" : "升职学生会长";
    return r.TodayHasURgent ? "晋升后紧急事件" : "普通升职";
  }
  if (r.TodayHasURgent)
    return r.YestodayUrgentNoFinish ? "未完成紧急事件后有紧急事件" : "平时有紧急事件";
  return r.YestodayUrgentNoFinish ? "普通未完成紧急事件" : "";
}

void OfficeDialougeManager::Send班主任Message() {
  const std::string name = HeadTeacherMessageName(studentInformation);
  if (!name.empty()) 班主任Dialogue->SendMessage(name);
}

}  // namespace game
