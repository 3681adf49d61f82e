// The coding projects in a world under way: the work steps and the day's figures of each type,
// a day's plan and its gain lines, the data assistant's messages at the day pass, the school-year
// start and the load, the income paid by the data card, the comments on the downloads, and the
// projects kept by the hub's record (also when it was saved before there were projects).
#include <gtest/gtest.h>

#include <algorithm>
#include <cereal/archives/binary.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/hub/InteractiveSaver.h"
#include "core/run_world.h"
#include "engine/SaveFile.h"
#include "phone/ChattingContent.h"
#include "phone/ChattingDirector.h"
#include "phone/CodingProjects.h"
#include "phone/WeChatApp.h"

namespace game::testing {
namespace {

TEST(VErivProjectTest, StepsAndPotentialFollowTheTypeAndThePoints) {
  struct Case {
    VErivProjectType type;
    float imagination;
    int designStep;
  };
  // (imagination × k + 1) × 50, truncated.
  const Case cases[] = {{VErivProjectType::脚本, 100, 100},
                        {VErivProjectType::插件, 100, 75},
                        {VErivProjectType::应用, 100, 60},
                        {VErivProjectType::游戏, 100, 54},
                        {VErivProjectType::游戏, 0, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(projectTypeName(c.type));
    EXPECT_EQ(VErivProject("p", c.type).DesignStep(c.imagination), c.designStep);
  }

  VErivProject p("p", VErivProjectType::脚本);
  EXPECT_EQ(p.CodeStep(500, 100), 0) << "no design, no code";
  p.designPoint = 2000;
  // (500 / 1000 + 1) × (2000 × (100 × 0.01 + 1) × 0.05) = 1.5 × 200
  EXPECT_EQ(p.CodeStep(500, 100), 300);
  p.codePoint = 500;
  EXPECT_EQ(p.GetCaculateTotalDownload(), 100);  // 2500 × 0.04
  p.MaintainSuccess();
  EXPECT_FLOAT_EQ(p.designPoint, 2200);
  EXPECT_FLOAT_EQ(p.codePoint, 550);
}

TEST(VErivProjectTest, ADaySwingsTheDownloadsAndTheSeniorRaisesTheIncome) {
  // A plug-in of potential 1000: an average day is 149 downloads, at most 44 either way.
  VErivProject p("p", VErivProjectType::插件);
  p.designPoint = 1250;
  ASSERT_EQ(p.GetCaculateTotalDownload(), 1000);
  struct Case {
    float swing;
    int relationship;
    int downloads;
    int income;
  };
  const Case cases[] = {
      {0, 0, 149, 11},     // 149 × 0.08 = 11.92
      {0.3f, 0, 193, 20},  // 149 + 44; 1.3 × 15.44
      {-0.3f, 0, 105, 5},  // 149 − 44; 0.7 × 8.4
      {0, 5, 149, 17},     // a lover: 1.5 × 11.92
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.swing);
    const ProjectDay day = p.OneDay(c.swing, c.relationship);
    EXPECT_EQ(day.downloads, c.downloads);
    EXPECT_EQ(day.income, c.income);
  }
  p.Count({193, 20});
  p.Count({105, 5});
  EXPECT_EQ(p.totalDownload, 298);
  EXPECT_EQ(p.lastDayDownload, 105);
  EXPECT_EQ(p.totalIncome, 25);
  EXPECT_EQ(p.lastDayIncome, 5);
  // Saturating rather than wrapping round into a negative total.
  p.totalIncome = 2147483640;
  p.Count({1, 100});
  EXPECT_EQ(p.totalIncome, 2147483647);
}

TEST(CodingProjectsTest, ANewProjectIsNumberedAndOnlyOneMayBeUnpublished) {
  CodingProjects c;
  EXPECT_FALSE(c.CheckCodingProgram());
  EXPECT_EQ(c.NewProject(VErivProjectType::脚本).GetProjectName(), "项目0:脚本");
  EXPECT_TRUE(c.CheckCodingProgram());
  c.ProjectList[0].Publish();
  EXPECT_FALSE(c.CheckCodingProgram());
  const VErivProject& second = c.NewProject(VErivProjectType::游戏);
  EXPECT_EQ(second.GetProjectName(), "项目1:游戏");
  EXPECT_EQ(second.GetVErivProjectStat(), VErivProjectStat::Unpulishment);
  EXPECT_EQ(second.GetDesignPoint(), 0);
}

TEST(CodingProjectsTest, TheCommentBandsOfADayAndOfAHoliday) {
  struct Case {
    int downloads;
    int dayMood;
    int holidayMood;
  };
  const Case cases[] = {{0, 0, 0},      {49, 0, 0},     {50, 1, 0},     {99, 1, 0},
                        {100, 1, 2},    {199, 1, 2},    {200, 2, 2},    {599, 2, 2},
                        {600, 2, 4},    {999, 2, 4},    {1000, 3, 4},   {1999, 3, 4},
                        {2000, 4, 4},   {2999, 4, 4},   {3000, 4, 6},   {3999, 4, 6},
                        {4000, 6, 6},   {5999, 6, 6},   {6000, 6, 8},   {11999, 6, 8},
                        {12000, 8, 12}, {35999, 8, 12}, {36000, 8, 16}, {2147483647, 8, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.downloads);
    EXPECT_EQ(CodingProjects::TodayDataFeeling(c.downloads).mood, c.dayMood);
    EXPECT_EQ(CodingProjects::VocationDataFeeling(c.downloads).mood, c.holidayMood);
  }
  // The two top lines differ in their pause.
  EXPECT_EQ(std::string(CodingProjects::TodayDataFeeling(12000).line).rfind("震惊了。。按", 0), 0u);
  EXPECT_EQ(std::string(CodingProjects::VocationDataFeeling(36000).line).rfind("震惊了。。。按", 0),
            0u);
}

class CodingWorldTest : public RunWorld {
 protected:
  void SetUp() override {
    RunWorld::SetUp();
    startNewGame(MainCharacterName::Xiaohu);
    openCourseSelection();
    coding = &hub->codingProjects;
    // Mood 100 so that attributes count whole, and no gains pending.
    player->playerPropertise = PlayerPropertise(1);
    player->playerPropertise.HappinessRecoverAndDontTalk(100);
    messages->MessageStack.clear();
  }

  VErivProject& publishedPlugin(float designPoint) {
    VErivProject& p = hub->NewProject(VErivProjectType::插件);
    p.designPoint = designPoint;
    p.Publish();
    return p;
  }
  // The data assistant's conversations among today's messages.
  std::vector<std::string> dataMessages() const {
    std::vector<std::string> out;
    for (const WeChatMessage& m : hub->contacts.MessagesToday)
      if (std::string(m.ChattingXmlText.attribute("CharacterName").value()) == "数据助手")
        out.push_back(m.ChattingXmlText.attribute("Situation").value());
    return out;
  }

  CodingProjects* coding = nullptr;
};

TEST_F(CodingWorldTest, APlanAddsItsStepsInOrderAndQueuesTheDesignLineFirst) {
  player->playerPropertise.GainImaginary(100 - player->playerPropertise.GetImaginary());
  player->playerPropertise.GainWisdom(100 - player->playerPropertise.GetWisdom());
  player->playerPropertise.GainCodeSkill(-player->playerPropertise.GetCodeSkill());
  VErivProject& p = hub->NewProject(VErivProjectType::脚本);
  hub->DoProgramAction(p, {ProgramAction::设计, ProgramAction::编程, ProgramAction::设计});
  // 100 design; then the code step on those 100: 100 × 2 × 0.05 = 10; then 100 more design.
  EXPECT_FLOAT_EQ(p.designPoint, 200);
  EXPECT_FLOAT_EQ(p.codePoint, 10);
  EXPECT_EQ(messages->MessageStack,
            (std::vector<std::string>{"项目增加了200Pt的设计分", "项目增加了10Pt的编程分"}));

  // A code step with no design behind it adds nothing and says nothing.
  messages->MessageStack.clear();
  p.designPoint = 0;
  hub->DoProgramAction(p, {ProgramAction::编程, static_cast<ProgramAction>(7)});
  EXPECT_EQ(p.codePoint, 10);
  EXPECT_TRUE(messages->MessageStack.empty());
  EXPECT_TRUE(engine::Log::contains("SomethingWrong"));
}

TEST_F(CodingWorldTest, TheDayPassCollectsADayAndSendsTheDailyMessageOnlyWithAPublishedProject) {
  hub->NewProject(VErivProjectType::脚本).designPoint = 9000;  // unpublished: earns nothing
  timer->DayPass();
  EXPECT_EQ(hub->GetTodayTotalDownload(), 0);
  EXPECT_EQ(hub->GetTodayTotalIncome(), 0);
  EXPECT_TRUE(dataMessages().empty());

  hub->contacts.MessagesToday.clear();
  hub->codingProjects.ProjectList[0].Publish();
  VErivProject& plugin = publishedPlugin(1250);
  timer->DayPass();
  const VErivProject& script = hub->codingProjects.ProjectList[0];
  EXPECT_GE(plugin.lastDayDownload, 105);
  EXPECT_LE(plugin.lastDayDownload, 193);
  EXPECT_EQ(plugin.totalDownload, plugin.lastDayDownload);
  EXPECT_EQ(hub->GetTodayTotalDownload(), script.lastDayDownload + plugin.lastDayDownload);
  EXPECT_EQ(hub->GetTodayTotalIncome(), script.lastDayIncome + plugin.lastDayIncome);
  EXPECT_EQ(dataMessages(), std::vector<std::string>{"每日"});
}

TEST_F(CodingWorldTest, ASchoolYearStartCollectsThreeDaysAndSendsTheHolidayMessage) {
  VErivProject& plugin = publishedPlugin(1250);
  gm->NextSchoolYear();
  // Three days of 105 to 193 downloads each.
  EXPECT_GE(plugin.totalDownload, 3 * 105);
  EXPECT_LE(plugin.totalDownload, 3 * 193);
  EXPECT_EQ(hub->GetTodayTotalDownload(), plugin.totalDownload);
  EXPECT_EQ(hub->GetTodayTotalIncome(), plugin.totalIncome);
  EXPECT_EQ(dataMessages(), std::vector<std::string>{"假期"});

  // The comment weighs the three days' total against the holiday's bands: 315 to 579 is +2.
  const float mood = player->playerPropertise.GetHappiness();
  player->playerPropertise.HappinessLoseInfixAndNoDisplay(50);
  hub->SayVocationDataFeelling();
  EXPECT_FLOAT_EQ(player->playerPropertise.GetHappiness(), mood - 50 + 2);
}

TEST_F(CodingWorldTest, TheCardPaysTheIncomeOnceAndAZeroIncomePaysNothing) {
  coding->todayTotalIncome = 0;
  const int money = player->GetMoney();
  hub->PayTodayIncome();
  EXPECT_EQ(player->GetMoney(), money);

  publishedPlugin(1250);
  timer->DayPass();
  const int income = hub->GetTodayTotalIncome();
  ASSERT_GT(income, 0);
  messages->MessageStack.clear();  // the morning's
  const int before = player->GetMoney();
  hub->PayTodayIncome();
  hub->PayTodayIncome();  // a second card of the same figures
  EXPECT_EQ(player->GetMoney(), before + income);
  EXPECT_TRUE(messages->MessageStack.empty()) << "paid without a notice";
}

// The night's data message through the chat app: it waits unread, its card shows the day's
// figures, playing it pays the income and brings the comment with its mood; a replay pays no more.
TEST_F(CodingWorldTest, TheDataMessagePlayedInTheChatPaysOnceAndIsCommentedOn) {
  publishedPlugin(1250);
  hub->contacts.MessagesToday.clear();
  timer->DayPass();
  WeChatMessage* data = nullptr;
  for (WeChatMessage& m : hub->contacts.MessagesToday)
    if (std::string(m.ChattingXmlText.attribute("CharacterName").value()) == "数据助手") data = &m;
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->ChatMessageIsCheck);
  EXPECT_TRUE(hub->CheckUnreadMessage());
  const int download = hub->GetTodayTotalDownload();
  const int income = hub->GetTodayTotalIncome();
  ASSERT_GT(income, 0);
  player->playerPropertise.HappinessLoseInfixAndNoDisplay(50);
  const float mood = player->playerPropertise.GetHappiness();
  const int money = player->GetMoney();

  auto* app = buildWeChatApp(canvas)->getComponent<WeChatApp>();
  ChattingDirector* director = app->chattingDirector.get();
  rt.step();
  app->SwichToChattingBox(data);
  stepSeconds(0.5f);
  for (int step = 0; step < 40 && director->LivePlaying(); ++step) stepSeconds(1);
  EXPECT_FALSE(director->LivePlaying());
  EXPECT_TRUE(data->ChatMessageIsCheck);
  const std::vector<std::string> rows = director->chattingContent->RowTexts();
  EXPECT_NE(
      std::find(rows.begin(), rows.end(),
                "ShowData:下载：" + std::to_string(download) + "收入：" + std::to_string(income)),
      rows.end());
  EXPECT_EQ(player->GetMoney(), money + income);
  EXPECT_FLOAT_EQ(player->playerPropertise.GetHappiness(),
                  mood + static_cast<float>(CodingProjects::TodayDataFeeling(download).mood));

  app->SwichToMailList();
  stepSeconds(1);
  app->SwichToChattingBox(data);
  stepSeconds(3);
  EXPECT_EQ(player->GetMoney(), money + income) << "a replay pays nothing";
}

TEST_F(CodingWorldTest, TheDataScriptIsTheFirstOfItsSituationAndNoOtherIsGiven) {
  for (const char* situation : {"每日", "假期"}) {
    pugi::xml_node script = hub->LoadSendDataMessage(situation);
    ASSERT_TRUE(script) << situation;
    EXPECT_STREQ(script.attribute("Situation").value(), situation);
    EXPECT_STREQ(script.child("WhenContentEnd").attribute("Action").value(), "EndAndTalk");
    EXPECT_NE(std::string(script.child_value("Content")).find("$小胡："), std::string::npos);
  }
  EXPECT_FALSE(hub->LoadSendDataMessage("周末"));
  EXPECT_TRUE(engine::Log::contains("SomethingWrong"));
  // The sender and the senior whose bond raises the income are people of this world.
  EXPECT_NE(characters->GetCharacter("数据助手"), nullptr);
  EXPECT_NE(characters->GetCharacter("美女姐姐"), nullptr);
}

TEST_F(CodingWorldTest, TheRecordKeepsTheProjectsAndALoadSendsTheLastDaysFigures) {
  publishedPlugin(1250);
  hub->NewProject(VErivProjectType::游戏).designPoint = 321.5f;
  timer->DayPass();  // collects and saves
  const VErivProject saved = hub->codingProjects.ProjectList[0];
  const int download = hub->GetTodayTotalDownload();

  MyComputerPanel::IsSelectCourSystemActive = false;
  rt.scenes().loadNow("world");
  GlobalMemery::GameBeggin();
  engine::Settings::SetInt(GameManager::kHasSaveKey, 1);
  build(MainCharacterName::Xiaohu);
  rt.step();
  const std::vector<VErivProject>& list = hub->codingProjects.ProjectList;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].projectName, saved.projectName);
  EXPECT_EQ(list[0].totalDownload, saved.totalDownload);
  EXPECT_EQ(list[0].lastDayIncome, saved.lastDayIncome);
  EXPECT_TRUE(list[0].IsPublished());
  EXPECT_FALSE(list[1].IsPublished());
  EXPECT_FLOAT_EQ(list[1].designPoint, 321.5f);
  // No new day: the figures are those saved, and the daily message comes again.
  EXPECT_EQ(hub->GetTodayTotalDownload(), download);
  EXPECT_EQ(list[0].totalDownload, saved.totalDownload);
  int daily = 0;
  for (const WeChatMessage& m : hub->contacts.MessagesToday)
    daily += std::string(m.ChattingXmlText.attribute("Situation").value()) == "每日";
  EXPECT_EQ(daily, 1);
}

TEST_F(CodingWorldTest, AHubFileOfTheLayoutBeforeTheProjectsIsStillRead) {
  // The record as the layout without projects wrote it: contacts, videos, rates, make-up.
  InteractiveManagerDateSaver before;
  before.MailistName = {"妈妈", "阿宅"};
  before.篮球赛胜率 = 55;
  before.CurrentWinPoint = 12;
  std::ostringstream out(std::ios::binary);
  {
    cereal::BinaryOutputArchive archive(out);
    before.fields(archive, InteractiveManagerDateSaver::kWithoutProjects);
  }
  const std::string file = path("/intera.save");
  ASSERT_TRUE(engine::SaveFile::writePayload(file, out.str(),
                                             InteractiveManagerDateSaver::kWithoutProjects));
  std::optional<InteractiveManagerDateSaver> read = ReadInteractiveRecord(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->MailistName, before.MailistName);
  EXPECT_EQ(read->篮球赛胜率, 55);
  EXPECT_EQ(read->CurrentWinPoint, 12);
  EXPECT_TRUE(read->projectList.empty());

  // Today's layout reads back whole, and a project out of its ranges refuses the file.
  InteractiveManagerDateSaver now = *read;
  now.projectList = {VErivProject("项目0:应用", VErivProjectType::应用)};
  ASSERT_TRUE(engine::SaveFile::write(file, now));
  read = ReadInteractiveRecord(file);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->projectList.size(), 1u);
  EXPECT_EQ(read->projectList[0].type, VErivProjectType::应用);
  now.projectList[0].stat = static_cast<VErivProjectStat>(5);
  ASSERT_TRUE(engine::SaveFile::write(file, now));
  EXPECT_FALSE(ReadInteractiveRecord(file));
}

}  // namespace
}  // namespace game::testing
