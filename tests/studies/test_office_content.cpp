// The office's job document as the game reads it: every task is one the game can use, every
// played day has its fixed job, every job a colleague's dialogue adds is a colleague's job of
// the catalogue, and the office panel has room for a job's every reward.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>
#include <string>

#include "core/scenes/Authored.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Xml.h"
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

}  // namespace
}  // namespace game::testing
