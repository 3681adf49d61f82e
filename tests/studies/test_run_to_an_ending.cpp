// Whole runs through the real game: in each world, from New game on the menu across the four
// school years (a plan of studies every day, the electives of each year, the exams), the thesis
// chosen and written in the fourth year, the defence, the certificate and the ending screen,
// back to the menu. The run stops at a saved day of the fourth year and is continued in a new
// process, so the ending is reached from a loaded game. Each world's plain ending then uncovers
// the next protagonist on the menu, and the gallery shows it achieved.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/run/GameManager.h"
#include "core/scenes/Game.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SaveFile.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "phone/MyComputerPanel.h"
#include "studies/Endding.h"
#include "studies/SubjectManager.h"
#include "studies/play_scripts.h"
#include "support/PlayCampus.h"
#include "support/TempDataFolder.h"

namespace game {
namespace {

using namespace testing;  // the scripts of a player's day
using testing_support::PlayResult;

// The driver's steps of the last year and of the end of the run.
// A sentence of a scripted scene taken with a tap; the next one is ready a second later.
const std::string kSentence = "tap 20 10\nwait 1\n";

std::vector<std::string> YearSubjects(const WorldStudies& s, int year) {
  std::vector<std::string> out = s.required[year];
  out.insert(out.end(), s.electives[year].begin(), s.electives[year].end());
  return out;
}

// A day of thesis work from the morning at the desk, the day's messages read, to bed.
std::string ThesisDay(bool sleep = true) {
  std::string s =
      "tap 640 660\nframes 90\ntap 640 660\nwait 3\ntap 20 10\nframes 30\n"
      "expect-inactive EventPanel\nclick GraduationThesis\nframes 40\n"
      "click Arrange收集资料\nframes 3\nclick Arrange收集资料\nframes 3\n"
      "click Arrange整理分析\nframes 3\nclick Arrange归纳总结\nframes 3\n"
      "expect-text DisplayText 今日已安排：4/6\nclick StudyBeggin\nframes 130\n"
      "wait 2\ntap 20 10\nwait 3\n"
      "expect-text Content 你今天的写论文安排完成了，以下是今天的成果。\ntap 20 10\nframes 30\n"
      "expect-inactive EventPanel\n";
  if (sleep)
    s += testing_support::readChats() +
         "click 离开书桌\nframes 60\nclick MyBed\nframes 240\nclick MyBed\nframes 40\n"
         "click 睡觉\nframes 60\ntap 640 660\nframes 120\n";
  return s;
}

// From the defence's first sentence to the menu, answering every question with its first
// answer, through the graduation, the certificate and the ending told.
std::string DefenceToTheMenu(const std::string& ending) {
  std::string s = Repeat(kSentence, 3) + "wait 1.5\n";
  const std::string question = Repeat(kSentence, 4) +
                               "expect-active ThesisDefenseOptions\nclick Option1\nwait 1\n"
                               "tap 20 10\nframes 2\ntap 20 10\nwait 2.5\n";
  s += Repeat(question, 4);
  s += Repeat(kSentence, 3) + "wait 0.5\nclick GraduateButton\nwait 2\n" + Repeat(kSentence, 7) +
       "wait 0.5\nclick GetCertificateButton\nwait 10\nexpect-text TotalGradeText Pt\n"
       "click AfterGraduatButton\nwait 3\nexpect-text EnddingTitle " +
       ending + "结局\n" + Repeat(kSentence, 6) +
       "wait 1\nclick ReturnToMainMenuButton\nframes 320\n";
  return s;
}

// New game of the world from the menu, its intro, the first year's electives and its first
// day of study; the night saves it.
std::string NewGame(MainCharacterName world, const WorldStudies& s) {
  return "frames 240\nclick 新的开始\nframes 60\nclick " + mainCharacterKey(world) +
         "Button\nframes 10\nclick 开始入学\nframes 200\n" + Repeat("tap 640 660\nframes 60\n", 6) +
         "frames 60\ntap 640 660\nframes 10\n" +
         // the first day's line, a sentence a tap
         Repeat("wait 1\ntap 20 10\n", 5) + "frames 30\n" + ChooseElectives(s.electives[1]) +
         StudyDay(YearSubjects(s, 1), 1, true, 3) + "expect-text DayText Day2\n";
}

// The rest of the first three years, fast-forwarded in this process through the game's own
// clock: each day every subject of the year is studied once and the day passes (and saves);
// the ninth day ends in the exam and the year change, and each new year takes its electives.
// The fourth year's first day chooses the thesis on the desk computer's list and passes, so
// the save is a day of the last year with its thesis.
void FastForwardToTheLastYear(MainCharacterName world, const std::string& dir,
                              const WorldStudies& studies) {
  const bool quiet = engine::Log::quiet();
  engine::Log::setQuiet(true);
  engine::Files::setDataFolder(dir);
  engine::Settings::reload();
  {
    engine::Runtime rt;
    registerScenes(rt.scenes());
    rt.scenes().loadNow(world == MainCharacterName::Pipi     ? "01-PipiWorld"
                        : world == MainCharacterName::Xiaohu ? "02-XiaohuWorld"
                                                             : "03-FeifeiWorld");
    rt.steps(60);
    SubjectManager* sm = SubjectManager::Instance.get();
    Timer* timer = Timer::Instance.get();
    GameManager* gm = GameManager::Instance.get();
    ASSERT_TRUE(sm && timer && gm);
    ASSERT_EQ(timer->GetDay(), 2);
    for (int year = 1; year <= 3; ++year) {
      if (year > 1) {
        for (const std::string& name : studies.electives[year])
          for (const auto& c : sm->AllCourseList)
            if (c->SubjectName == name) sm->SelectCourseThisSemester.push_back(c);
        ASSERT_EQ(sm->SelectCourseThisSemester.size(), 3u);
        MyComputerPanel::SelectCourseSystemSetFalse();
      }
      while (true) {
        bool done = false;
        for (const auto& s : sm->SemesterSubjectList) s->Study(done);
        for (const auto& c : sm->SelectCourseThisSemester) c->Study(done);
        if (timer->GetDay() == GameManager::SemesterDayLong - 1) break;
        timer->DayPass();
        rt.steps(5);
      }
      sm->ExamBeggin();
      ASSERT_FALSE(sm->CheckGameIsOver());
      gm->NextSchoolYear();
      rt.steps(120);
    }
    ASSERT_EQ(gm->CurrentSchoolYear, SchoolYear::第四学年);
    // The thesis through the list on the desk computer, as the player chooses it.
    InteractiveManager* hub = InteractiveManager::Instance.get();
    ASSERT_TRUE(hub && hub->MyTablePanel);
    MyComputerPanel* computer = hub->MyTablePanel->getComponentInChildren<MyComputerPanel>(true);
    ASSERT_NE(computer, nullptr);
    computer->OpenComputerPanel();
    rt.steps(20);
    computer->OpenXuankeSystem();
    rt.steps(20);
    const auto press = [&](const char* name) {
      engine::GameObject* o = computer->gameObject().findDeep(name, false);
      ASSERT_NE(o, nullptr) << name;
      EXPECT_TRUE(o->getComponent<engine::ui::Button>()->click()) << name;
      rt.steps(20);
    };
    press("ThesisButton1");
    press("ComfirmButton");
    press("ComfirmYes");
    ASSERT_TRUE(sm->selectedThesis.has_value());
    EXPECT_EQ(sm->selectedThesis->GetThesis(), sm->ThesisList.front());
    computer->CloseComputer();
    rt.steps(20);
    timer->DayPass();
    rt.steps(5);
  }
  engine::Files::setDataFolder({});
  engine::Settings::reload();
  engine::Log::setQuiet(quiet);
}

// Continue, the rest of the fourth year, the defence, the ending, the menu.
std::string FromTheSavedDay(const std::string& ending) {
  std::string out =
      "frames 240\nclick 继续游戏\nframes 240\nexpect-text YearDisplay 第四学年\n"
      "expect-text DayText Day2\n";
  for (int day = 2; day <= 9; ++day) out += ThesisDay();
  return out + DefenceToTheMenu(ending) + "expect-active MainMenu\n";
}

std::string Tail(const std::string& output) {
  return output.substr(output.size() > 8000 ? output.size() - 8000 : 0);
}

struct WorldRun {
  MainCharacterName world;
  const char* ending;
  const char* nextCover;  // the cover the ending lifts
};

TEST(RunToAnEnding, EachWorldGraduatesIntoItsPlainEndingAndUncoversTheNext) {
  testing_support::TempDataFolder folder{false};
  const std::string dir = folder.path();
  const WorldRun runs[] = {
      {MainCharacterName::Pipi, "施工员", "XiaohuCover"},
      {MainCharacterName::Xiaohu, "底层码农", "FeifeiCover"},
      {MainCharacterName::Feifei, "公司人事", nullptr},
  };
  for (const WorldRun& r : runs) {
    SCOPED_TRACE(mainCharacterKey(r.world));
    const WorldStudies studies = StudiesOf(r.world);
    // Each world after the first is offered on the menu only because the one before ended.
    PlayResult start = testing_support::playCampus(NewGame(r.world, studies), dir, 7);
    ASSERT_EQ(start.exitCode, 0) << Tail(start.output);
    FastForwardToTheLastYear(r.world, dir, studies);
    if (::testing::Test::HasFatalFailure()) return;

    // The saved day of the last year, continued twice: each reaches the same ending.
    const std::string copy = dir + "/again";
    std::filesystem::remove_all(copy);
    std::filesystem::create_directories(copy);
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.is_regular_file())
        std::filesystem::copy_file(entry.path(), copy + "/" + entry.path().filename().string());
    PlayResult again = testing_support::playCampus(FromTheSavedDay(r.ending), copy, 7);
    ASSERT_EQ(again.exitCode, 0) << Tail(again.output);

    std::string rest = FromTheSavedDay(r.ending);
    if (r.nextCover)
      rest += "click 新的开始\nframes 60\nexpect-active SelectCharacterPanel\nexpect-inactive " +
              std::string(r.nextCover) + "\nclick ReturnButton\nframes 70\n";
    rest += "click AchivementButton\nframes 30\nclick " + mainCharacterKey(r.world) +
            "Btn\nframes 5\nexpect-text EndingText " + r.ending + "\n";
    PlayResult end = testing_support::playCampus(rest, dir, 7);
    ASSERT_EQ(end.exitCode, 0) << Tail(end.output);
    EXPECT_NE(end.output.find(std::string("the ending is ") + r.ending), std::string::npos);
  }
  // The achievement record holds the three endings achieved.
  std::optional<AchivementSaver> record =
      engine::SaveFile::read<AchivementSaver>(dir + "/achivement.save");
  ASSERT_TRUE(record);
  std::vector<std::string> achieved;
  for (const Endding& e : record->EnddingList)
    if (e.IsEnddingAchived) achieved.push_back(e.EnddingName);
  EXPECT_EQ(achieved, (std::vector<std::string>{"施工员", "底层码农", "公司人事"}));
}

}  // namespace
}  // namespace game
