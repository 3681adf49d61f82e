// The end of a day behind its cover (the day pass, the exam day, the defence day), the year
// change with its new-year sequence, and the end of the run past the last year there is.
#include <gtest/gtest.h>

#include <string>

#include "core/places/GameScenes.h"
#include "core/run_world.h"
#include "engine/ui/Button.h"
#include "studies/ThesisDefense.h"

namespace game::testing {
namespace {

// What the place events leave in the log when the day moves them on.
constexpr const char* kPlaceEventsRolled = "EventManager: the place events are rolled";

// An e-mail of yesterday that the next day pass removes, read or not.
OriginEmail DayBoundMail() {
  OriginEmail mail;
  mail.Title = "昨天的通知";
  mail.emailType = EmailType::DeleteByDay;
  return mail;
}
bool HasMailTitled(const InteractiveManager& hub, const std::string& title) {
  for (const auto& e : hub.mailBox.MyEmailList)
    if (e->email.Title == title) return true;
  return false;
}

// A world at the bed on some day of some year, ready to end the day.
class EndOfDayTest : public RunWorld {
 protected:
  void atTheBed(int day, SchoolYear year = SchoolYear::第一学年,
                MainCharacterName world = MainCharacterName::Pipi) {
    startNewGame(world, year);
    openCourseSelection();
    hub->CloseMyTablePanel();
    timer->SetDay(day);
    hub->OpenMyBedPanel();
    ASSERT_TRUE(bedPanel->gameObject().activeSelf());
  }
  void pressEndTheDay() {
    auto* button = bedPanel->gameObject().findDeep("EndTheDay")->getComponent<engine::ui::Button>();
    ASSERT_TRUE(button->click());
  }
  engine::GameObject* defencePanel() const {
    for (const auto& c : messages->gameObject().children())
      if (!c->destroyPending() && c->getComponent<ThesisDefense>()) return c.get();
    return nullptr;
  }
};

TEST_F(EndOfDayTest, TheCoverNamesTheComingDayOrTheExamOrTheDefence) {
  struct Case {
    int day;
    SchoolYear year;
    const char* title;
  };
  const Case cases[] = {
      {1, SchoolYear::第一学年, "本学年第2天"},
      {8, SchoolYear::第三学年, "本学年第9天"},
      {9, SchoolYear::第一学年, "考试日"},
      {9, SchoolYear::第四学年, "答辩日"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    rt.scenes().loadNow("world");
    atTheBed(c.day, c.year);
    pressEndTheDay();
    EXPECT_EQ(coverTitle(), c.title);
    EXPECT_TRUE(hub->IsUIOperating);  // no world taps from the press on
  }
}

TEST_F(EndOfDayTest, AnOrdinaryDayPassesAfterTheClickBehindTheCoverAndSaves) {
  atTheBed(8);
  pressEndTheDay();
  stepSeconds(0.55f);
  ASSERT_EQ(dayCovers().size(), 1u);
  EXPECT_TRUE(deskPanel->gameObject().activeSelf());  // the desk is open behind the cover
  EXPECT_TRUE(hub->IsMyTableOpen);
  stepSeconds(1.0f);
  EXPECT_EQ(timer->GetDay(), 8);  // nothing passes without the click
  EXPECT_FALSE(saved("/gamesave.save"));

  hub->SendEmail(DayBoundMail());
  engine::Log::startCapture();
  click();
  EXPECT_EQ(timer->GetDay(), 9);
  for (const char* file : kSaveFiles) EXPECT_TRUE(saved(file)) << file;
  EXPECT_TRUE(engine::Log::contains(kPlaceEventsRolled));
  EXPECT_FALSE(HasMailTitled(*hub, DayBoundMail().Title));
  stepSeconds(0.55f);
  EXPECT_TRUE(dayCovers().empty());
  // The new day starts at the desk, closed to world taps until it is left.
  EXPECT_TRUE(hub->IsMyTableOpen);
  EXPECT_TRUE(hub->IsUIOperating);
  hub->CloseMyTablePanel();
  EXPECT_FALSE(hub->IsUIOperating);
}

TEST_F(EndOfDayTest, TheNinthDayLeadsToTheExamAfterTheClickWithoutADayPass) {
  atTheBed(9);
  pressEndTheDay();
  stepSeconds(1.0f);
  EXPECT_FALSE(exam->activeSelf());
  click();
  EXPECT_TRUE(exam->activeSelf());
  EXPECT_TRUE(hub->IsMyTableOpen);
  stepSeconds(0.55f);
  EXPECT_TRUE(dayCovers().empty());
  EXPECT_EQ(timer->GetDay(), 9);
  EXPECT_FALSE(saved("/gamesave.save"));
}

TEST_F(EndOfDayTest, TheLastYearsNinthDayMakesTheDefenceBehindTheCoverAndBeginsItAfter) {
  atTheBed(9, SchoolYear::第四学年);
  pressEndTheDay();
  stepSeconds(0.55f);
  engine::GameObject* panel = defencePanel();
  ASSERT_NE(panel, nullptr);  // already there, before the click
  auto* defence = panel->getComponent<ThesisDefense>();
  EXPECT_EQ(defence->Content->childCount(), 0u);
  click();
  stepSeconds(0.3f);
  EXPECT_EQ(defence->Content->childCount(), 0u);  // not while the cover fades out
  stepSeconds(0.3f);
  EXPECT_TRUE(dayCovers().empty());
  EXPECT_EQ(defence->Content->childCount(), 1u);  // its first sentence
  EXPECT_FALSE(exam->activeSelf());
  EXPECT_EQ(timer->GetDay(), 9);
  EXPECT_FALSE(saved("/gamesave.save"));
}

TEST_F(EndOfDayTest, TheYearChangeStartsTheNextYearAtTheDeskWithAFullBalance) {
  atTheBed(9);
  player->playerPropertise.HealthLoseAndNoDisplay(40);
  timer->DeterminMaxActionPoint();  // the maximum of the last day pass: 130
  pressEndTheDay();
  stepSeconds(0.55f);
  click();
  stepSeconds(0.55f);
  timer->SetActionPoint(12);
  hub->contacts.MessagesToday.push_back({});
  hub->SendEmail(DayBoundMail());
  engine::Log::startCapture();

  // The panel's next-year button, as it is pressed once the exam day is over.
  ASSERT_NE(exam->getComponent<ExamPanel>(), nullptr);
  exam->getComponent<ExamPanel>()->NextYear();
  EXPECT_TRUE(engine::Log::contains("currentSchoolYear1"));
  EXPECT_EQ(gm->CurrentSchoolYear, SchoolYear::第二学年);
  EXPECT_EQ(timer->GetDay(), 1);
  EXPECT_TRUE(hub->contacts.MessagesToday.empty());
  EXPECT_TRUE(MyComputerPanel::IsSelectCourSystemActive);  // course selection offered again
  EXPECT_EQ(gm->AdsHasShow, 3);
  EXPECT_EQ(coverTitle(), "新学年第1天");

  stepSeconds(0.55f);
  EXPECT_FALSE(exam->activeSelf());
  EXPECT_TRUE(deskPanel->gameObject().activeSelf());
  EXPECT_EQ(timer->GetActionPoint(), 130);  // refilled to the previous maximum
  const char* line = InteractiveManager::NewYearLine(MainCharacterName::Pipi, false);
  EXPECT_FALSE(engine::Log::contains(line));
  click();
  EXPECT_TRUE(engine::Log::contains(line));
  stepSeconds(0.55f);
  EXPECT_TRUE(dayCovers().empty());
  // A new year saves nothing, rolls no place event and keeps the e-mails of the last day.
  EXPECT_FALSE(saved("/gamesave.save"));
  EXPECT_FALSE(engine::Log::contains(kPlaceEventsRolled));
  EXPECT_TRUE(HasMailTitled(*hub, DayBoundMail().Title));
}

TEST_F(EndOfDayTest, EachWorldSaysItsLineAtTheStartOfTheLastYearAndTheDeskShowsTheThesis) {
  struct Case {
    MainCharacterName world;
    const char* line;
  };
  const Case cases[] = {
      {MainCharacterName::Pipi,
       "今年是在大学的最后一年了。虽然很舍不得，但是这是没办法的吧。；虽然今年不用上课了，但是还有"
       "毕业"
       "论文要完成，现在就去选论文题目吧。"},
      {MainCharacterName::Xiaohu,
       "好快，一下子就到大学的最后一年了。好好地准备毕业论文，争取不留遗憾吧。"},
      {MainCharacterName::Feifei, "最后一年，大学也要结束了么。。。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(mainCharacterKey(c.world));
    rt.scenes().loadNow("world");
    startNewGame(c.world, SchoolYear::第三学年);
    ASSERT_TRUE(deskPanel->Books->activeSelf());
    engine::Log::startCapture();
    gm->NextSchoolYear();
    EXPECT_TRUE(deskPanel->GraduationThesis->activeSelf());
    EXPECT_FALSE(deskPanel->Books->activeSelf());
    stepSeconds(0.55f);
    click();
    EXPECT_TRUE(engine::Log::contains(c.line));
  }
}

TEST_F(EndOfDayTest, TheRunEndsInsteadOfMovingPastTheSeventhYear) {
  startNewGame(MainCharacterName::Pipi, SchoolYear::第六学年);
  engine::Settings::SetInt(GameManager::kHasSaveKey, 1);
  gm->NextSchoolYear();
  EXPECT_EQ(gm->CurrentSchoolYear, SchoolYear::第七学年);
  stepSeconds(0.55f);
  click();
  stepSeconds(0.55f);

  gm->NextSchoolYear();
  EXPECT_EQ(gm->CurrentSchoolYear, SchoolYear::第七学年);
  EXPECT_EQ(engine::Settings::GetInt(GameManager::kHasSaveKey, -1), 0);
  stepSeconds(0.7f);
  EXPECT_TRUE(menuLoaded);
}

TEST_F(EndOfDayTest, InTheThirdWorldTheOfficeClosesWithTheDayAndTapsStayHeld) {
  atTheBed(3, SchoolYear::第一学年, MainCharacterName::Feifei);
  engine::GameObject* office = engine::GameObject::createUi("StudentUnionPanel", canvas);
  hub->StudentUnionPanel = office;
  hub->OpenStudentUnionPanel();
  hub->TodayIsCosmetic();
  pressEndTheDay();
  EXPECT_FALSE(office->activeSelf());
  EXPECT_FALSE(hub->CheckIfCosmetic());
  for (int i = 0; i < 40; ++i) {
    rt.step();
    ASSERT_TRUE(hub->IsUIOperating) << i;
  }
  click();
  EXPECT_EQ(timer->GetDay(), 4);
}

}  // namespace
}  // namespace game::testing
