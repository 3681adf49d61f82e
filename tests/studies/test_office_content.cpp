// The office's job document as the game reads it: every task is one the game can use, every
// played day has its fixed job, every job a colleague's dialogue adds is a colleague's job of
// the catalogue, and the office panel has room for a job's every reward.
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "core/scenes/Authored.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Xml.h"
#include "studies/OfficeDialougeManager.h"
#include "studies/OfficeManager.h"
#include "studies/setting_documents.h"

namespace game::testing {
namespace {

TEST(OfficeContent, EveryJobReadsAndEveryAddedJobExists) {
  pugi::xml_document tasks;
  ASSERT_TRUE(tasks.load_string(ReadSettingDocument("StudentUnionTaskSetting.xml").c_str()));
  engine::Log::startCapture();
  OfficeManager office(StudentInformation{});
  office.ReadTasks(tasks);
  engine::Log::stopCapture();
  const size_t all = engine::xml::select(tasks, "descendant::Task").size();
  EXPECT_EQ(
      office.FixDayTaskList.size() + office.RandomTaskList.size() + office.CharacterTaskList.size(),
      all)
      << "a task was left out";
  EXPECT_FALSE(engine::Log::contains("left out"));
  EXPECT_FALSE(office.RandomTaskList.empty());

  std::set<int> days;
  const int resultLines = Authored::get("OfficeTable").getInt("ResultLines", 0);
  for (const auto* list :
       {&office.FixDayTaskList, &office.RandomTaskList, &office.CharacterTaskList})
    for (const OfficeTask& t : *list) {
      days.insert(t.GetTaskDay());
      EXPECT_LE(static_cast<int>(t.GetTaskEffects().size()), resultLines) << t.GetTaskName();
    }
  for (int day = 1; day <= 9; ++day) EXPECT_TRUE(days.count(day)) << "no fixed job on day " << day;

  pugi::xml_document dialogues;
  ASSERT_TRUE(dialogues.load_string(ReadSettingDocument("OfficeDialugesSetting.xml").c_str()));
  int added = 0;
  for (pugi::xpath_node end :
       engine::xml::select(dialogues, "descendant::WhenContentEnd[@Action='AddWork']")) {
    const std::string name = engine::trim(engine::xml::innerText(end.node().child("Work")));
    bool found = false;
    for (const OfficeTask& t : office.CharacterTaskList) found = found || t.GetTaskName() == name;
    EXPECT_TRUE(found) << "a dialogue adds the unknown job " << name;
    ++added;
  }
  EXPECT_GT(added, 0);
}

TEST(OfficeContent, EveryOfficeTalkReadsAndTheHeadTeacherHasEveryMessage) {
  auto doc = std::make_shared<pugi::xml_document>();
  ASSERT_TRUE(doc->load_string(ReadSettingDocument("OfficeDialugesSetting.xml").c_str()));
  OfficeManager office(StudentInformation{});
  engine::Log::startCapture();
  OfficeDialougeManager talk(office.studentInformation, office, doc);
  engine::Log::stopCapture();
  EXPECT_FALSE(engine::Log::contains("left out"));
  EXPECT_FALSE(engine::Log::contains("SomethingWrong"));
  std::set<std::string> messages;
  for (const OfficeDialogueContent& d : talk.班主任Dialogue->DialogueList)
    messages.insert(d.DialogueName);
  for (const char* name :
       {"刚开学", "升职学生会长后紧急事件", "升职学生会长", "晋升后紧急事件", "普通升职",
        "未完成紧急事件后有紧急事件", "平时有紧急事件", "普通未完成紧急事件"})
    EXPECT_TRUE(messages.count(name)) << name;
  // Each colleague greets on the first day and has calls for help and congratulations.
  for (const auto& colleague : talk.CharacterDialogueCommanderList) {
    EXPECT_FALSE(colleague->打招呼DialogueList.empty()) << colleague->character();
    EXPECT_FALSE(colleague->紧急事件DialogueList.empty()) << colleague->character();
    EXPECT_FALSE(colleague->祝贺升职DialogueList.empty()) << colleague->character();
  }
}

}  // namespace
}  // namespace game::testing
