// A school year of studies in each world through the real game: three electives chosen on
// the desk computer, a plan of studies on each of the nine days, the exam with its grid and
// the holiday summary, the start of the second year with its own electives and a day of study
// in it; then Continue, and the subjects are as they were.
//
// The menu offers the second and third worlds only once an ending of the world before has
// been reached, so their runs begin from a new game that the world makes here, in this process,
// with its first year's electives taken and the day saved; the game itself then continues it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/hub/InteractiveManager.h"
#include "core/run/GameManager.h"
#include "core/scenes/Game.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/Xml.h"
#include "phone/MyComputerPanel.h"
#include "studies/SubjectCatalogue.h"
#include "studies/SubjectManager.h"
#include "studies/setting_documents.h"
#include "studies/play_scripts.h"
#include "support/PlayCampus.h"
#include "support/TempDataFolder.h"

namespace game {
namespace {

using testing_support::PlayResult;
using namespace testing;  // the scripts of a player's day

PlayResult play(const std::string& script, const std::string& dataDir) {
  return testing_support::playCampus(script, dataDir);
}

// Each shown text of the objects of that name in a dump of the tree, in tree order.
std::vector<std::string> Texts(const std::filesystem::path& dump, const std::string& name) {
  std::ifstream in(dump);
  std::stringstream s;
  s << in.rdbuf();
  const std::string json = s.str();
  const std::regex text("\"name\":\"" + name +
                        "\",\"active\":true,\"activeInHierarchy\":true,\"text\":\"([^\"]*)\"");
  std::vector<std::string> out;
  for (std::sregex_iterator it(json.begin(), json.end(), text), end; it != end; ++it)
    out.push_back((*it)[1]);
  return out;
}

// How many times the protagonist said one of the finishing lines of a day's study (the
// scene's burden group is 轻松), as the game logs what is said.
int FinishingLinesSaid(const std::string& output) {
  auto doc = engine::xml::parse(testing::ReadSettingDocument("MyWordSetting.xml"), "MyWordSetting");
  int n = 0;
  if (!doc) return n;
  for (pugi::xml_node line :
       doc->child("MyWordSetting").child("学习完成").child("轻松").children()) {
    const std::string said = "protagonist says: " + engine::xml::innerText(line) + "\n";
    for (size_t at = output.find(said); at != std::string::npos; at = output.find(said, at + 1))
      ++n;
  }
  return n;
}

// The second world and the third begin here: a new game of the world, its first year's
// electives taken, and the first day saved as the slot to continue.
void StartInThisProcess(MainCharacterName world, const std::filesystem::path& dir,
                        const std::vector<std::string>& electives) {
  const bool quiet = engine::Log::quiet();
  engine::Log::setQuiet(true);
  engine::Files::setDataFolder(dir);
  engine::Settings::reload();
  engine::Settings::SetInt(GameManager::kHasSaveKey, 0);
  engine::Settings::SetString("主角", mainCharacterKey(world));
  {
    engine::Runtime rt;
    registerScenes(rt.scenes());
    rt.scenes().loadNow(world == MainCharacterName::Xiaohu ? "02-XiaohuWorld" : "03-FeifeiWorld");
    rt.steps(5);
    SubjectManager* sm = SubjectManager::Instance.get();
    ASSERT_NE(sm, nullptr);
    ASSERT_TRUE(MyComputerPanel::IsSelectCourSystemActive);  // offered by the new game
    for (const std::string& name : electives)
      for (const auto& c : sm->AllCourseList)
        if (c->SubjectName == name) sm->SelectCourseThisSemester.push_back(c);
    ASSERT_EQ(sm->SelectCourseThisSemester.size(), 3u);
    MyComputerPanel::SelectCourseSystemSetFalse();
    GameManager::Instance->SaveAllDate();
  }
  MyComputerPanel::SelectCourseSystemSetFalse();
  engine::Files::setDataFolder({});
  engine::Settings::reload();
  engine::Log::setQuiet(quiet);
}

class YearWalkthrough : public ::testing::TestWithParam<MainCharacterName> {
 protected:
  testing_support::TempDataFolder folder{false};
  std::filesystem::path dir = folder.path();
};

TEST_P(YearWalkthrough, AYearIsStudiedAndExaminedAndTheNextOneContinuesAsItWasLeft) {
  const MainCharacterName world = GetParam();
  const WorldStudies studies = StudiesOf(world);
  ASSERT_EQ(studies.required[1].size(), 3u);
  ASSERT_EQ(studies.electives[1].size(), 3u);
  ASSERT_EQ(studies.electives[2].size(), 3u);

  std::string script = "frames 240\n";
  if (world == MainCharacterName::Pipi) {
    // The menu's New game, its intro, then the first year's electives.
    script += "click 新的开始\nframes 60\nclick 开始入学\nframes 200\n" +
              Repeat("tap 640 660\nframes 60\n", 6) + "frames 60\ntap 640 660\nframes 10\n" +
              ChooseElectives(studies.electives[1]);
  } else {
    StartInThisProcess(world, dir, studies.electives[1]);
    script += "click 继续游戏\nframes 240\n";
  }
  std::vector<std::string> year1 = studies.required[1];
  year1.insert(year1.end(), studies.electives[1].begin(), studies.electives[1].end());
  for (int day = 1; day <= 9; ++day) script += StudyDay(year1, day);
  script += ExamDay("第二学年");

  // The second year: its electives, a day of study, its state kept before the night's save.
  std::vector<std::string> year2 = studies.required[2];
  year2.insert(year2.end(), studies.electives[2].begin(), studies.electives[2].end());
  const std::filesystem::path before = dir / "before.json", after = dir / "after.json";
  // The book list at the desk, then the grades on the student card in the dormitory.
  const auto look = [](const std::filesystem::path& books, const std::filesystem::path& grades) {
    return "click Books\nframes 40\ndump-tree " + books.string() +
           "\nclick CloseMyBookPanel\nframes 40\nclick 离开书桌\nframes 60\n"
           "click 学生证\nframes 40\nclick 成绩\nframes 10\ndump-tree " +
           grades.string() + "\nclick 放回\nframes 60\n";
  };
  script += "tap 640 660\nframes 60\n" + ChooseElectives(studies.electives[2]) +
            StudyDay(year2, 0, false) + look(before, dir / "grades-before.json") +
            "click MyBed\nframes 240\nclick MyBed\nframes 40\n"
            "click 睡觉\nframes 60\ntap 640 660\nframes 120\n";
  PlayResult run = play(script, dir.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Each of the ten days of study ended with its finishing line.
  EXPECT_EQ(FinishingLinesSaid(run.output), 10);

  PlayResult again = play(
      "frames 240\nclick 继续游戏\nframes 240\ntap 640 660\nframes 60\n"
      "expect-text YearDisplay 第二学年\nexpect-text DayText Day2\n" +
          look(after, dir / "grades-after.json"),
      dir.string());
  ASSERT_EQ(again.exitCode, 0) << again.output;

  // The year's cards, with the progress made, and the grade points of the first year.
  const std::vector<std::string> names = Texts(before, "SubjectName");
  EXPECT_EQ(names, year2);
  EXPECT_EQ(Texts(after, "SubjectName"), names);
  EXPECT_EQ(Texts(after, "Progress"), Texts(before, "Progress"));
  EXPECT_NE(Texts(before, "Progress"), std::vector<std::string>(6, "学习进度：0%"));
  const auto points = Texts(dir / "grades-before.json", "TotalGradePoint");
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NE(points[0], "各学期总绩点0");
  EXPECT_EQ(Texts(dir / "grades-after.json", "TotalGradePoint"), points);
}

INSTANTIATE_TEST_SUITE_P(Worlds, YearWalkthrough,
                         ::testing::Values(MainCharacterName::Pipi, MainCharacterName::Xiaohu,
                                           MainCharacterName::Feifei),
                         [](const auto& info) { return mainCharacterKey(info.param); });

}  // namespace
}  // namespace game
