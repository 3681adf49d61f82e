// The student-union career: the close of day and its promotion rule, the jobs' effects with the
// charm's bonus and their result lines, the catalogue and the day's board, and the career
// record's save.
#include <gtest/gtest.h>

#include <cereal/archives/binary.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/core_world.h"
#include "core/run/GameSaver.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"
#include "studies/OfficeManager.h"
#include "studies/OfficeTaskEffects.h"
#include "studies/StudentInformation.h"

namespace game::testing {
namespace {

// Builds a job from a name alone when the rest does not matter; the defaults make it a non-urgent
// random job on day 0. The influenced property is computed from the department, so the two cannot
// disagree in a test job.
OfficeTask Job(const std::string& name, bool urgent = false, int day = 0,
               TaskType type = TaskType::Random,
               StudentUnionDepartment department = StudentUnionDepartment::后勤部) {
  return OfficeTask(name, "内容", department, {"贡献值：3"}, 20, 1, type, day, urgent, "好了。",
                    OfficeTask::InfluenceOf(department));
}

TEST(StudentUnionCareer, CloseOfDayPromotesOneRankAboveTheThresholdUnlessUrgentWorkWasLeft) {
  // One evening's starting state and the state expected after DayGone. The contribution expected
  // after the close has no column, as it is the sum of contribution and connections in each row.
  struct Case {
    const char* what;
    float contribution, connections;
    StudentUnionClass rank;
    bool urgentLeft;
    StudentUnionClass expectedRank;
    bool promoted;
  };
  using C = StudentUnionClass;
  // The threshold is compared with contribution plus connections, and strictly: 95 + 6 = 101
  // passes 100, while 100 + 0 does not. 1000 would clear more than one threshold, yet a 普通部员
  // becomes 干部 that night and 副部长 only at the next close.
  const Case cases[] = {
      {"exactly the threshold does not promote", 100, 0, C::普通部员, false, C::普通部员, false},
      {"connections lift it over the threshold", 95, 6, C::普通部员, false, C::干部, true},
      {"two thresholds at once: one rank a night", 1000, 0, C::普通部员, false, C::干部, true},
      {"the next night the next rank", 1000, 0, C::干部, false, C::副部长, true},
      {"an urgent job left blocks it", 500, 10, C::普通部员, true, C::普通部员, false},
      {"the president rises no further", 1e6f, 0, C::会长, false, C::会长, false},
      {"vice-president above 2500", 2500.5f, 0, C::副会长, false, C::会长, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudentInformation r;
    r.Contribution = c.contribution;
    r.PeopleRelationship = c.connections;
    r.UnionClass = c.rank;
    // The flag is raised in every row, also where no urgent job is on the board. Those rows can
    // still promote, so the block has to come from the jobs left in the list and not from this
    // flag. It also gives the later check that the flag is cleared something to prove.
    r.TodayHasURgent = true;
    r.AddTodayTask(DisplayTask(Job("普通工作")));
    if (c.urgentLeft) r.AddTodayTask(DisplayTask(Job("紧急工作", true)));
    // The talk is never read, so an empty node will do; it is there so that the dialogue list has
    // something to lose at the close.
    r.TodayDialogueList.emplace_back("阿成", OfficeDialogueType::紧急事件, pugi::xml_node());
    r.DayGone();
    EXPECT_EQ(r.UnionClass, c.expectedRank);
    EXPECT_EQ(r.AfterPromoted, c.promoted);
    // Connections are paid into the contribution at each close, whether or not a promotion
    // follows: the blocked row still goes from 500 to 510.
    EXPECT_FLOAT_EQ(r.Contribution, c.contribution + c.connections);
    // Work left tonight becomes tomorrow's "yesterday" flag, while today's own flag starts again
    // from false.
    EXPECT_EQ(r.YestodayUrgentNoFinish, c.urgentLeft);
    EXPECT_FALSE(r.TodayHasURgent);
    EXPECT_TRUE(r.TodayTaskList.empty());
    EXPECT_TRUE(r.TodayDialogueList.empty());
  }
}

// A core world whose game manager owns a fresh office. The office pointer does not own it, so it
// is good only until gameManager->officeManager is replaced.
class OfficeWorld : public CoreWorld {
 protected:
  OfficeManager* office = nullptr;

  void SetUp() override {
    // The base goes first: the game manager and the player used below come from it.
    CoreWorld::SetUp();
    gameManager->officeManager = std::make_unique<OfficeManager>();
    office = gameManager->officeManager.get();
    // Mood at its best, so the charm shown is the charm held.
    player->playerPropertise.HappinessRecoverAndDontTalk(100);
  }
  // GainCharm takes a change, not a target, so the difference is passed: from 10 to 50 it gains
  // 40. The assertion on the displayed charm catches a mood that would distort it, but being in a
  // helper it ends only this function, not the calling test.
  void SetCharm(float charm) {
    PlayerPropertise& p = player->playerPropertise;
    p.GainCharm(charm - p.GetCharm());
    ASSERT_FLOAT_EQ(p.GetDisplayCharm(), charm);
  }
  // The document dies when this returns, so the tasks the office keeps must hold their own text
  // and not point into the XML.
  void ReadCatalogue(const char* xml) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml));
    office->ReadTasks(doc);
  }
  // Names in board order, so that a comparison checks the order as well as the content.
  std::vector<std::string> Board() const {
    std::vector<std::string> names;
    for (const DisplayTask& t : office->studentInformation.TodayTaskList)
      names.push_back(t.task.GetTaskName());
    return names;
  }
};

TEST_F(OfficeWorld, CharmMultipliesContributionAndConnections) {
  struct Case {
    float charm;
    const char* factor;
    float contributionOf10, connectionsOf10;
  };
  // Contribution is worth five times its written number before the charm factor, connections
  // exactly their number. At charm 10 the factor is 1.5, so 10 gives 10 × 5 × 1.5 = 75
  // contribution and 10 × 1.5 = 15 connections. The factor grows more slowly than the charm: 50
  // gives 2.55, but 100 only 3.51.
  const Case cases[] = {
      {0, "1", 50, 10},
      {10, "1.5", 75, 15},
      {50, "2.55", 127.5f, 25.5f},
      {100, "3.51", 175.5f, 35.1f},
      {600, "9.8", 490, 98},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charm);
    SetCharm(c.charm);
    // GetTaskMultiple returns the bonus on top of the base, 0.5 for a factor of 1.5, hence the 1
    // added here. Comparing the shortest text checks the number just as the result line prints it.
    EXPECT_EQ(engine::shortest(gameManager->GetTaskMultiple() + 1), c.factor);
    StudentInformation& r = office->studentInformation;
    // Effects add to the record, so each row starts from a blank one. Assigning through the
    // reference resets the office's own record in place.
    r = StudentInformation{};
    gameManager->DoNewTaskEffect("贡献值：10");
    gameManager->DoNewTaskEffect("人脉：10");
    EXPECT_FLOAT_EQ(r.Contribution, c.contributionOf10);
    EXPECT_FLOAT_EQ(r.PeopleRelationship, c.connectionsOf10);
    // The line shows the final amount and then the factor, for example 贡献值+75(加成1.5倍) at charm 10.
    // A factor of 1 is printed too.
    EXPECT_EQ(gameManager->GetNewTaskEffectStr("贡献值：10"),
              "贡献值+" + engine::shortest(c.contributionOf10) + "(加成" + c.factor + "倍)");
    EXPECT_EQ(gameManager->GetNewTaskEffectStr("人脉：10"),
              "人脉+" + engine::shortest(c.connectionsOf10) + "(加成" + c.factor + "倍)");
  }
}

TEST_F(OfficeWorld, PlainEffectsAreSilentAndUnknownOnesChangeNothing) {
  PlayerPropertise& p = player->playerPropertise;
  // Takes some health away first, so that even a full bar has room for the gain to show. The
  // variant without a display keeps the message stack empty for the check further down.
  p.HealthLoseAndNoDisplay(10);
  const float health = p.GetHealth(), memory = p.GetMenmery(), wisdom = p.GetWisdom();
  const int money = player->GetMoney();
  gameManager->DoNewTaskEffect("健康：30");
  gameManager->DoNewTaskEffect("心情：5");
  gameManager->DoNewTaskEffect("记忆力：4");
  gameManager->DoNewTaskEffect("智商：2");
  gameManager->DoNewTaskEffect("现金：120");
  // The gain stops at 100, so the expected value depends on the health the player began with.
  EXPECT_FLOAT_EQ(p.GetHealth(), std::min(health + 30, 100.0f));
  EXPECT_FLOAT_EQ(p.GetHappiness(), 100);  // capped
  EXPECT_FLOAT_EQ(p.GetMenmery(), memory + 4);
  EXPECT_FLOAT_EQ(p.GetWisdom(), wisdom + 2);
  EXPECT_EQ(player->GetMoney(), money + 120);
  // Plain rewards carry no charm factor in their line. Asking for the line pays nothing: the money
  // is compared again at the end of the test and is still up by 120 only.
  EXPECT_EQ(gameManager->GetNewTaskEffectStr("现金：120"), "现金+120");
  EXPECT_EQ(gameManager->GetNewTaskEffectStr("想象力：7"), "想象力+7");
  EXPECT_EQ(messages->GetStackMessageStr(), "") << "a job's effects wait for the result panel";

  // 魅力 is something the player has but not something a job can give: it is logged, its result line
  // is empty, and nothing is paid.
  engine::Log::startCapture();
  gameManager->DoNewTaskEffect("魅力：5");
  EXPECT_EQ(gameManager->GetNewTaskEffectStr("魅力：5"), "");
  EXPECT_TRUE(engine::Log::contains("SomethingWrong"));
  EXPECT_EQ(player->GetMoney(), money + 120);
}

// Nine tasks, six of them usable: three with a fixed day, one random and two for colleagues that
// share the name 拍照 and differ in content. The last three each have a single fault, an unknown
// department, day 10 or a reward no job gives, so a task left out points to exactly one rule.
constexpr const char* kCatalogue = R"(<StudentUnionTaskSetting>
  <Task Name="早操"><StudentUnionDepartment>体育部</StudentUnionDepartment><Level>1</Level>
    <Day>3</Day><Effects><贡献值>3</贡献值><人脉>1</人脉></Effects><IsUrgent>False</IsUrgent>
    <Content>c</Content><Myword>w</Myword><ActionPoint>20</ActionPoint></Task>
  <Task Name="抽查"><StudentUnionDepartment>学术部</StudentUnionDepartment><Level>2</Level>
    <Day>3</Day><Effects><智商>2</智商></Effects><IsUrgent>True</IsUrgent>
    <Content>c</Content><Myword>w</Myword><ActionPoint>30</ActionPoint></Task>
  <Task Name="第四天"><StudentUnionDepartment>后勤部</StudentUnionDepartment><Level>1</Level>
    <Day>4</Day><Effects/><IsUrgent>False</IsUrgent><Content/><Myword/><ActionPoint>20</ActionPoint></Task>
  <Task Name="打杂"><StudentUnionDepartment>后勤部</StudentUnionDepartment><Level>1</Level>
    <Day>Random</Day><Effects><现金>50</现金></Effects><IsUrgent>False</IsUrgent>
    <Content/><Myword/><ActionPoint>25</ActionPoint></Task>
  <Task Name="拍照"><StudentUnionDepartment>宣传部</StudentUnionDepartment><Level>1</Level>
    <Day>Character</Day><Effects><想象力>3</想象力></Effects><IsUrgent>False</IsUrgent>
    <Content>first</Content><Myword/><ActionPoint>20</ActionPoint></Task>
  <Task Name="拍照"><StudentUnionDepartment>体育部</StudentUnionDepartment><Level>1</Level>
    <Day>Character</Day><Effects/><IsUrgent>False</IsUrgent>
    <Content>second</Content><Myword/><ActionPoint>20</ActionPoint></Task>
  <Task Name="坏部门"><StudentUnionDepartment>外联部</StudentUnionDepartment><Level>1</Level>
    <Day>2</Day><Effects/><IsUrgent>False</IsUrgent><Content/><Myword/><ActionPoint>20</ActionPoint></Task>
  <Task Name="坏日子"><StudentUnionDepartment>后勤部</StudentUnionDepartment><Level>1</Level>
    <Day>10</Day><Effects/><IsUrgent>False</IsUrgent><Content/><Myword/><ActionPoint>20</ActionPoint></Task>
  <Task Name="坏奖励"><StudentUnionDepartment>后勤部</StudentUnionDepartment><Level>1</Level>
    <Day>2</Day><Effects><魅力>3</魅力></Effects><IsUrgent>False</IsUrgent><Content/><Myword/><ActionPoint>20</ActionPoint></Task>
</StudentUnionTaskSetting>)";

TEST_F(OfficeWorld, TheCatalogueKeepsWellFormedTasksByType) {
  // The capture has to start before the read, since the complaints about bad tasks are logged
  // while reading.
  engine::Log::startCapture();
  ReadCatalogue(kCatalogue);
  ASSERT_EQ(office->FixDayTaskList.size(), 3u);
  ASSERT_EQ(office->RandomTaskList.size(), 1u);
  ASSERT_EQ(office->CharacterTaskList.size(), 2u);
  const OfficeTask& early = office->FixDayTaskList[0];
  EXPECT_EQ(early.GetTaskName(), "早操");
  EXPECT_EQ(early.GetTaskDay(), 3);
  // Each child of Effects becomes one "name：value" string with a full-width colon, in document
  // order. This is the same form DoNewTaskEffect and GetNewTaskEffectStr take.
  EXPECT_EQ(early.GetTaskEffects(), (std::vector<std::string>{"贡献值：3", "人脉：1"}));
  // No element of the XML names this property, so the reading has to supply it.
  EXPECT_EQ(early.GetInfluenceProperties(), 角色属性名::智商);
  EXPECT_TRUE(office->FixDayTaskList[1].GetIsUrgent());
  for (const char* bad : {"坏部门", "坏日子", "坏奖励"})
    EXPECT_TRUE(engine::Log::contains(bad)) << bad;
}

TEST_F(OfficeWorld, TheBoardHoldsTodaysFixedJobsThenOneRandomJob) {
  ReadCatalogue(kCatalogue);
  // The day is set before DayGone because the new board is chosen for the timer's current day.
  timer->SetDay(3);
  office->DayGone();
  // Fixed jobs come in catalogue order. The catalogue holds a single random job, so the draw has
  // one possible result and the whole board can be compared.
  EXPECT_EQ(Board(), (std::vector<std::string>{"早操", "抽查", "打杂"}));
  // 抽查 is urgent, and putting it on the board is what raises the flag.
  EXPECT_TRUE(office->studentInformation.TodayHasURgent);

  // A colleague's job by name: the first of that name, never urgency; an unknown name adds
  // nothing.
  office->AddWork("拍照");
  office->AddWork("没有这项工作");
  ASSERT_EQ(Board().size(), 4u);
  // Two jobs are called 拍照; the content tells which of them was added.
  EXPECT_EQ(office->studentInformation.TodayTaskList.back().task.GetTaskContenT(), "first");

  // The first day of the run has no jobs.
  timer->SetDay(1);
  gameManager->CurrentSchoolYear = SchoolYear::第一学年;
  office->DayGone();
  EXPECT_TRUE(Board().empty());
  EXPECT_TRUE(office->studentInformation.YestodayUrgentNoFinish) << "抽查 was left undone";
  // Still day 1, only the year differs. The catalogue has no job fixed for day 1, so 打杂 alone
  // appears, which shows that the empty board before came from the first-day rule and not from the
  // catalogue.
  gameManager->CurrentSchoolYear = SchoolYear::第二学年;
  office->DayGone();
  EXPECT_EQ(Board(), (std::vector<std::string>{"打杂"}));
}

TEST_F(OfficeWorld, TheCareerIsSavedInTheGameRecordAndDamageIsRefused) {
  ReadCatalogue(kCatalogue);
  StudentInformation& r = office->studentInformation;
  // Both numbers are exact in binary floating point, so the round trip brings in no rounding of
  // its own.
  r.Contribution = 427.5f;
  r.PeopleRelationship = 12.25f;
  r.UnionClass = StudentUnionClass::副部长;
  r.AddTodayTask(DisplayTask(office->FixDayTaskList[1]));
  r.UnrepeatDialogueList = {"第一天打招呼"};
  r.AfterPromoted = true;
  r.TodayHasURgent = true;
  gameManager->WhosWorld = MainCharacterName::Feifei;
  ASSERT_TRUE(gameManager->SaveDate());

  // Reads the written file directly instead of loading it into the game, so the checks below see
  // what was stored and not what is still in memory.
  std::optional<GameManagerSaver> back = engine::SaveFile::read<GameManagerSaver>(
      engine::Files::persistentPath() + GameManager::kSaveFile);
  ASSERT_TRUE(back);
  const StudentInformation& s = back->studentInformation;
  EXPECT_FLOAT_EQ(s.Contribution, 427.5f);
  EXPECT_FLOAT_EQ(s.PeopleRelationship, 12.25f);
  EXPECT_EQ(s.UnionClass, StudentUnionClass::副部长);
  ASSERT_EQ(s.TodayTaskList.size(), 1u);
  EXPECT_EQ(s.TodayTaskList[0].task.GetTaskName(), "抽查");
  EXPECT_EQ(s.TodayTaskList[0].task.GetTaskEffects(), (std::vector<std::string>{"智商：2"}));
  EXPECT_TRUE(s.TodayTaskList[0].task.GetIsUrgent());
  EXPECT_EQ(s.UnrepeatDialogueList, (std::vector<std::string>{"第一天打招呼"}));
  EXPECT_TRUE(s.AfterPromoted);
  // The one flag left false; with its two neighbours true, a mix-up of the flags in the record
  // would show.
  EXPECT_FALSE(s.YestodayUrgentNoFinish);
  EXPECT_TRUE(s.TodayHasURgent);

  // A rank no career has is damage: the record is refused whole.
  GameManagerSaver damaged = *back;
  // Everything else is copied from a record that was just read successfully, so a refusal can only
  // come from the rank.
  damaged.studentInformation.UnionClass = static_cast<StudentUnionClass>(6);
  std::ostringstream out(std::ios::binary);
  {
    // The archive lives in its own scope so that it is destroyed, and has written all it holds,
    // before out.str() is taken.
    cereal::BinaryOutputArchive archive(out);
    archive(damaged);
  }
  EXPECT_FALSE(engine::SaveFile::decodePayload<GameManagerSaver>(out.str(), "test"));
}

}  // namespace
}  // namespace game::testing
