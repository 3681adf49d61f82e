// Status displays: the bars with their tips, the attribute panel with the mood penalty, the
// year label, the outdoor attribute box, the desk's reminders and the skill list.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/displays/BaseInfoDisplay.h"
#include "core/displays/CharacterStatTips.h"
#include "core/displays/CorePropertiseDisplay.h"
#include "core/displays/DisplayBar.h"
#include "core/displays/PropertiseDisplayOutdoor.h"
#include "core/displays/Reminder.h"
#include "core/displays/SkillsDisplay.h"
#include "core/hub/InteractiveManager.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "core/stand_ins.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsBox.h"
#include "studies/SubjectManager.h"
#include "support/TempDataFolder.h"

namespace game {
namespace {

using engine::GameObject;

// A world for the status displays. SetUp steps no frame, so the managers do not start until a
// test's first step; a test can place its displays and values before that.
class StatusDisplaysTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
  GameObject* canvas = nullptr;
  Player* player = nullptr;
  Timer* timer = nullptr;
  GameManager* gm = nullptr;
  InteractiveManager* hub = nullptr;

  // A fresh data folder, since the game manager reads and writes the stored settings.
  testing_support::TempDataFolder dataFolder;

  void SetUp() override {
    // Neither a new game nor a load when the game manager starts: the tests set their own state.
    engine::Settings::SetInt("有存档3.0", 2);
    rt.scenes().registerScene("world", [](engine::Scene&) {});
    rt.scenes().loadNow("world");
    // The day memory is static and may still hold markers or conditions from an earlier test,
    // which would change the tips and reminders. TearDown clears it again for the tests that
    // follow.
    GlobalMemery::GameBeggin();
    canvas = GameObject::createUi("Canvas", nullptr);
    canvas->addComponent<engine::ui::Canvas>();
    GameObject* managers = GameObject::create("Managers");
    timer = managers->addComponent<Timer>();
    gm = managers->addComponent<GameManager>();
    hub = managers->addComponent<InteractiveManager>();
    player = GameObject::create("Player")->addComponent<Player>();
  }
  void TearDown() override { GlobalMemery::GameBeggin(); }

  PlayerPropertise& pp() { return player->playerPropertise; }
  // Replaces the whole attribute set and then lowers the mood from its starting 100, so 74.9 is
  // reached by losing 25.1. Health, wisdom and the other attributes fall back to their starting
  // values as well, so call this first and set the others afterwards.
  void setMood(float mood) {
    pp() = PlayerPropertise(1);
    pp().HappinessLoseInfixAndNoDisplay(100 - mood);
  }
};

// Each row sets the player's state, runs one frame and checks one bar's caption, fill position and
// tip. Captions drop the fraction, so a mood of 74.9 reads 74. When several tips apply the last
// one wins: at health 55 with a pulled muscle, the muscle tip replaces the one for poor health.
TEST_F(StatusDisplaysTest, BarsShowValueSlideAndTheLastMatchingTip) {
  GameObject* row = buildStatusBars(
      canvas,
      {{"Happiness", "心情"}, {"ActionPoint", "体力"}, {"Health", "健康"}, {"Hunger", "饥饿"}});
  struct Case {
    const char* what;
    const char* bar;
    float mood, health;
    int points;
    bool pulledMuscle;
    const char* text;
    // The full travel is 72 steps of 5.4 units, and the missing share is rounded down to whole
    // steps. A mood of 49 lacks 51%, which is 36.72 steps and so 36; health 85 lacks 15%, which is
    // 10.8 and so 10.
    int steps;  // whole steps the fill moved left
    std::optional<std::pair<const char*, const char*>> tip;
  };
  const Case cases[] = {
      {"full mood", "Happiness", 100, 100, 150, false, "心情 100", 0, std::nullopt},
      {"mood 74.9", "Happiness", 74.9f, 100, 150, false, "心情 74", 18,
       std::pair{"不高兴", "属性降低20%"}},
      {"mood 49", "Happiness", 49, 100, 150, false, "心情 49", 36,
       std::pair{"难过", "属性降低40%"}},
      {"mood 24", "Happiness", 24, 100, 150, false, "心情 24", 54,
       std::pair{"很悲伤", "属性降低60%"}},
      {"no points left", "ActionPoint", 100, 100, 0, false, "体力 0", 72, std::nullopt},
      {"half the points", "ActionPoint", 100, 100, 75, false, "体力 75", 36, std::nullopt},
      {"all the points", "ActionPoint", 100, 100, 150, false, "体力 150", 0, std::nullopt},
      {"health 85", "Health", 100, 85, 150, false, "健康 85", 10, std::nullopt},
      {"health 70", "Health", 100, 70, 150, false, "健康 70", 21,
       std::pair{"注意锻炼", "有得病风险"}},
      {"health 55", "Health", 100, 55, 150, false, "健康 55", 32,
       std::pair{"身体欠佳", "小心得病。"}},
      {"health 55, pulled muscle", "Health", 100, 55, 150, true, "健康 55", 32,
       std::pair{"肌肉拉伤", "无法剧烈运动"}},
      {"pulled muscle at full health", "Health", 100, 100, 150, true, "健康 100", 0,
       std::pair{"肌肉拉伤", "无法剧烈运动"}},
      {"hunger", "Hunger", 100, 100, 150, false, "饥饿 100", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setMood(c.mood);
    // Must follow setMood, which puts health back to 100.
    pp().HealthLoseAndNoDisplay(100 - c.health);
    timer->SetActionPoint(c.points);
    // The store outlives a row, so a pulled muscle from an earlier row would otherwise still
    // override the health tip.
    GlobalMemery::HealthBuffDic.clear();
    if (c.pulledMuscle) GlobalMemery::HealthBuffDic["肌肉拉伤"] = 3;
    // The buttons are switched on before the frame, so finding one hidden afterwards proves that
    // the bar hid it during that frame and not merely that it was built hidden.
    for (DisplayBar* b : row->getComponentsInChildren<DisplayBar>()) b->AdsButton->setActive(true);
    rt.step();
    GameObject* bar = row->find(c.bar);
    auto* db = bar->getComponent<DisplayBar>();
    EXPECT_EQ(db->Display->text, c.text);
    engine::Transform& fill = db->BarRect->transform();
    // Both horizontal offsets move by the same amount, so the fill slides left at full width
    // instead of shrinking.
    EXPECT_NEAR(fill.offsetMin().x, -5.4f * c.steps, 1e-3);
    EXPECT_NEAR(fill.offsetMax().x, -5.4f * c.steps, 1e-3);
    EXPECT_FLOAT_EQ(fill.offsetMin().y, 0);
    GameObject* tips = bar->find("Tips");
    // A row without a tip requires the tip object to be hidden, since its texts may still hold an
    // earlier tip.
    EXPECT_EQ(tips->activeSelf(), c.tip.has_value());
    if (c.tip) {
      EXPECT_EQ(db->cst->Title->text, c.tip->first);
      EXPECT_EQ(db->cst->Expland->text, c.tip->second);
    }
    // The ad buttons of the first three bars are hidden every frame; others are left alone.
    EXPECT_EQ(bar->find("AdsButton")->activeSelf(), std::string(c.bar) == "Hunger");
  }
}

// No bar offers a square to tap: the three offer bars hide theirs every frame, and hunger and
// sleepiness, whose buttons are left as built, have no offer behind them.
TEST_F(StatusDisplaysTest, NoBarShowsAnAdButton) {
  GameObject* row = buildStatusBars(canvas, {{"Happiness", "心情"},
                                             {"ActionPoint", "行动力"},
                                             {"Health", "健康"},
                                             {"Hunger", "饱腹"},
                                             {"Strength", "精力"}});
  rt.steps(3);
  const std::vector<DisplayBar*> shown = row->getComponentsInChildren<DisplayBar>();
  // Without this count, a search that found no bars would let the loop below pass with nothing
  // checked.
  ASSERT_EQ(shown.size(), 5u);
  for (DisplayBar* bar : shown) {
    SCOPED_TRACE(bar->DisplayPropertyName);
    ASSERT_NE(bar->AdsButton, nullptr);
    // Looks at the button together with its parents, so the check is about what the player can
    // see, however the button came to be hidden.
    EXPECT_FALSE(bar->AdsButton->activeInHierarchy());
  }
}

TEST_F(StatusDisplaysTest, MoveBarSlidesInWholeSteps) {
  GameObject* row = buildStatusBars(canvas, {{"Other", "其它"}});
  auto* db = row->find("Other")->getComponent<DisplayBar>();
  struct Case {
    float percent;
    float x;
  };
  // The argument is the share of the full travel, cut down to whole steps of 5.4. Half of 72 steps
  // is 36, or 194.4 units; 0.01 gives 0.72 of a step and does not move the bar, while 0.02 gives
  // 1.44 and moves it by one step.
  for (Case c :
       {Case{0, 0}, Case{1, -388.8f}, Case{0.5f, -194.4f}, Case{0.01f, 0}, Case{0.02f, -5.4f}}) {
    db->MoveBar(c.percent);
    EXPECT_NEAR(db->BarRect->transform().offsetMin().x, c.x, 1e-3) << c.percent;
    EXPECT_NEAR(db->BarRect->transform().offsetMax().x, c.x, 1e-3) << c.percent;
  }
  // A bar of another name is not refreshed: its caption stays as authored.
  rt.step();
  EXPECT_EQ(db->Display->text, "其它");
}

TEST_F(StatusDisplaysTest, AdOfferOpensForTheThreeOfferBarsOnly) {
  GameObject* row = buildStatusBars(
      canvas,
      {{"Happiness", "心情"}, {"ActionPoint", "体力"}, {"Health", "健康"}, {"Hunger", "饥饿"}});
  hub->AdsPanel = buildAdsBox(canvas);
  auto* box = hub->AdsPanel->getComponent<AdsBox>();
  // The hub opens the box with the bar's offer and holds world taps back meanwhile.
  struct Case {
    const char* bar;
    std::optional<AdsBoxType> offer;
  };
  for (Case c : {Case{"Happiness", AdsBoxType::心情}, Case{"ActionPoint", AdsBoxType::行动力},
                 Case{"Health", AdsBoxType::健康}, Case{"Hunger", std::nullopt}}) {
    SCOPED_TRACE(c.bar);
    // Both the flag and the text are reset for each row. Otherwise the offer opened by the Health
    // row would still be showing when the Hunger row checks that nothing has opened.
    hub->IsUIOperating = false;
    box->RewardText->text.clear();
    row->find(c.bar)->getComponent<DisplayBar>()->ShowAdsPanel();
    EXPECT_EQ(box->RewardText->text, c.offer ? AdsBox::RewardLine(*c.offer) : "");
    // The offer type is compared only when an offer is expected: nothing resets it between rows,
    // so at the Hunger row the box may still hold the type from the row before.
    if (c.offer) {
      EXPECT_EQ(box->adsBoxType, *c.offer);
    }
    EXPECT_EQ(hub->IsUIOperating, c.offer.has_value());
  }
}

TEST_F(StatusDisplaysTest, AttributePanelShowsTheMoodPenalty) {
  GameObject* panel = buildAttributePanel(canvas);
  auto* d = panel->getComponent<CorePropertiseDisplay>();
  // A marker text: as long as it stays, the panel has not written to the coding field.
  d->编程->text = "untouched";
  struct Case {
    float mood;
    const char* title;
    const char* wisdom;
    const char* charm;
    const char* memory;
  };
  const Case cases[] = {
      {100, "我的属性", "52.5(+2.5/天)", "10", "50(+0/天)"},
      {74, "我的属性<color=#FF0000>(-20%)</color>", "<color=#FF0000>42</color>(+2.5/天)",
       "<color=#FF0000>8</color>", "<color=#FF0000>40</color>(+0/天)"},
      {49, "我的属性<color=#FF0000>(-40%)</color>", "<color=#FF0000>31</color>(+2.5/天)",
       "<color=#FF0000>6</color>", "<color=#FF0000>30</color>(+0/天)"},
      {24, "我的属性<color=#FF0000>(-60%)</color>", "<color=#FF0000>21</color>(+2.5/天)",
       "<color=#FF0000>4</color>", "<color=#FF0000>20</color>(+0/天)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mood);
    setMood(c.mood);
    // The gains come after setMood because that call starts the attributes afresh. Wisdom and
    // memory start at 50 and charm at 0, which gives the 52.5, 50 and 10 of the first row.
    pp().GainWisdom(2.5f);
    pp().GainCharm(10);
    pp().WisdomGainEveryday = 2.5f;
    rt.step();
    EXPECT_EQ(d->Title->text, c.title);
    EXPECT_EQ(d->Wisdom->text, c.wisdom);
    EXPECT_EQ(d->Charm->text, c.charm);
    EXPECT_EQ(d->记忆力->text, c.memory);
    EXPECT_EQ(d->编程->text, "untouched");  // only the coding world shows coding skill
  }
  // The same panel begins to fill in the coding field once the world belongs to this character,
  // with no need to rebuild it.
  gm->WhosWorld = MainCharacterName::Xiaohu;
  setMood(100);
  pp().GainCodeSkill(7.5f);
  rt.step();
  EXPECT_EQ(d->编程->text, "7.5");
}

TEST_F(StatusDisplaysTest, YearLabelNamesTheFirstFourYears) {
  GameObject* card = buildBaseInfo(canvas);
  auto* d = card->getComponent<BaseInfoDisplay>();
  struct Case {
    SchoolYear year;
    const char* text;
  };
  const Case cases[] = {{SchoolYear::第一学年, "本科一年级"},
                        {SchoolYear::第二学年, "本科二年级"},
                        {SchoolYear::第三学年, "本科三年级"},
                        {SchoolYear::第四学年, "本科四年级"},
                        {SchoolYear::第五学年, "本科四年级"}};  // later years keep the text
  for (const Case& c : cases) {
    gm->CurrentSchoolYear = c.year;
    // The label is written when the card becomes active, not on each frame, so switching the card
    // off and on refreshes it without stepping the world. Changing the year alone while the card
    // is open is not what this test covers.
    card->setActive(false);
    card->setActive(true);
    EXPECT_EQ(d->Grade->text, c.text);
  }
}

TEST_F(StatusDisplaysTest, OutdoorBoxSlidesByItsWidthAndBack) {
  GameObject* root = buildOutdoorAttributes(canvas, 100);
  rt.step();
  auto* d = root->getComponent<PropertiseDisplayOutdoor>();
  // A reference, so later reads follow the box as it slides; the origin below is a copy and stays
  // put.
  engine::Vec2& pos = d->DisplayBox->transform().anchoredPosition;
  const engine::Vec2 origin = d->originLocalPos;
  const float width = d->DisplayBox->transform().size().x;
  auto* button = root->find("ToggleButton")->getComponent<engine::ui::Button>();

  ASSERT_TRUE(button->click());
  EXPECT_EQ(d->ButtonText->text, "点击收起");
  EXPECT_FALSE(d->IsHide);
  const engine::Vec2 shown{origin.x + width, 0};
  float last = pos.x;
  int frames = 0;
  // The cap of 100 frames ends the loop with a failed check instead of a hang if the box never
  // arrives at its target.
  while (!(pos == shown) && frames < 100) {
    rt.step();
    EXPECT_LE(pos.x - last, 100.0f + 1e-3f);  // at most Speed a frame
    last = pos.x;
    ++frames;
  }
  EXPECT_EQ(pos, shown);
  // The count is one less than the number of moves, because the click itself already makes the
  // first move. A width of 250 at speed 100 would need three moves, to 100, 200 and 250: one in
  // the click and two in the counted frames.
  EXPECT_EQ(frames, static_cast<int>(std::ceil(width / 100)) - 1);

  ASSERT_TRUE(button->click());
  EXPECT_EQ(d->ButtonText->text, "查看我的属性");
  EXPECT_TRUE(d->IsHide);
  rt.steps(20);
  EXPECT_EQ(pos, (engine::Vec2{origin.x, 0}));

  // A slide started while another runs takes over.
  d->ShowIn();
  rt.step();
  d->ShowOut();
  rt.steps(20);
  // If the first slide went on running beside the second, it would keep pulling the box outwards
  // and the box would not come to rest at its origin.
  EXPECT_EQ(pos, (engine::Vec2{origin.x, 0}));
  EXPECT_TRUE(d->IsHide);
  EXPECT_EQ(d->ButtonText->text, "查看我的属性");
}

// The rows share one set of reminders and change the day, the study marker, the subjects, the mail
// and the chat between frames. The days left are 10 minus the current day, so day 1 reads 9 and
// day 9 reads 1.
TEST_F(StatusDisplaysTest, RemindersOfTheDesk) {
  auto* subjects = GameObject::create("Studies")->addComponent<SubjectManager>();
  GameObject* book = buildReminder(canvas, ReminderType::Book);
  GameObject* thesis = buildReminder(canvas, ReminderType::GraduationThesis);
  GameObject* phone = buildReminder(canvas, ReminderType::Phone);
  GameObject* computer = buildReminder(canvas, ReminderType::Computer);
  auto text = [](GameObject* o) { return o->getComponent<engine::ui::Text>()->text; };
  auto icon = [](GameObject* o) {
    return o->find("Icon")->getComponent<engine::ui::Image>()->sprite;
  };
  auto* pr = phone->getComponent<Reminder>();
  auto* cr = computer->getComponent<Reminder>();

  struct Case {
    int day;
    bool studied;
    int notPassed;
    bool mail, message;
    const char* book;
    const char* thesis;
  };
  const Case cases[] = {
      {1, false, 0, false, false,
       "学习情况：\n今日未学习。\n目前未达到及格线科目：0科\n距离考试还有9天",
       "论文分数：\n今日未写论文。\n距离答辩还有9天"},
      {9, true, 2, true, false,
       "学习情况：\n今日已学习。\n目前未达到及格线科目：2科\n距离考试还有1天",
       "论文分数：\n今日已学习。\n距离答辩还有1天"},
      {5, false, 1, false, true,
       "学习情况：\n今日未学习。\n目前未达到及格线科目：1科\n距离考试还有5天",
       "论文分数：\n今日未写论文。\n距离答辩还有5天"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    timer->SetDay(c.day);
    GlobalMemery::OneDayMemeryStr.clear();
    // One marker drives two reminders: both the book text and the thesis text switch to the
    // studied wording when it is present.
    if (c.studied) GlobalMemery::OneDayMemeryStr.push_back("今日已学习");
    // This year's subjects: one at the pass line, and as many electives below it as the case
    // says.
    subjects->SemesterSubjectList = {testing::subjectAt("高等数学", 60)};
    // The loop below appends, so electives from the previous row have to go first.
    subjects->SelectCourseThisSemester.clear();
    for (int i = 0; i < c.notPassed; ++i)
      subjects->SelectCourseThisSemester.push_back(testing::subjectAt<Course>("选修", 59.5f));
    // The inbox holds one mail that must not count as unread. The unread text can then come only
    // from the mail sent on the next line, and an inbox that merely is not empty does not light
    // the reminder.
    hub->mailBox.MyEmailList = {std::make_shared<EmailInBox>(EmailInBox{{}, true})};
    if (c.mail) hub->mailBox.SendEmail({});
    // Unread chat messages are the hub's today's messages.
    WeChatMessage read;
    read.ChatMessageIsCheck = true;
    hub->contacts.MessagesToday = {read};
    if (c.message) hub->contacts.MessagesToday.push_back({});
    rt.step();
    EXPECT_EQ(text(book), c.book);
    EXPECT_EQ(text(thesis), c.thesis);
    EXPECT_EQ(text(computer), c.mail ? "有未读邮件。" : "");
    EXPECT_EQ(icon(computer), c.mail ? cr->ComputerActiveImage : cr->ComputerNormalImage);
    EXPECT_EQ(text(phone), c.message ? "有未读消息。" : "");
    EXPECT_EQ(icon(phone), c.message ? pr->PhoneActiveImage : pr->PhoneNormalImage);
  }
  // If the active and normal pictures were the same, the icon checks above would pass whatever
  // state the reminder was in.
  EXPECT_NE(pr->PhoneActiveImage, pr->PhoneNormalImage);
  EXPECT_NE(cr->ComputerActiveImage, cr->ComputerNormalImage);
}

TEST_F(StatusDisplaysTest, SkillListShowsOnlySkillsAboveZero) {
  // The skills have to be in place before the list is built, because the list fills its rows on
  // becoming active and this test steps no frame.
  player->SkillList = {
      {SkillType::打游戏, 0, {}}, {SkillType::音乐, 0, {}}, {SkillType::英语, 12.5f, {}}};
  GameObject* list = buildSkillsDisplay(canvas, 3);
  auto* d = list->getComponent<SkillsDisplay>();
  // A row's own text is the skill's name; the number sits in a child object called Value.
  auto value = [](engine::ui::Text* row) {
    return row->gameObject().find("Value")->getComponent<engine::ui::Text>()->text;
  };
  // The two skills at 0 take up no row, so the third skill in the list lands in the first row and
  // the remaining rows are hidden.
  EXPECT_TRUE(d->SkillDisplayList[0]->gameObject().activeSelf());
  EXPECT_EQ(d->SkillDisplayList[0]->text, "英语");
  EXPECT_EQ(value(d->SkillDisplayList[0]), "12.5");
  EXPECT_FALSE(d->SkillDisplayList[1]->gameObject().activeSelf());
  EXPECT_FALSE(d->SkillDisplayList[2]->gameObject().activeSelf());

  // Shown again with other values: rows are handed out anew in list order.
  player->SkillList = {
      {SkillType::打游戏, 3, {}}, {SkillType::音乐, 0, {}}, {SkillType::美术, 40, {}}};
  list->setActive(false);
  // Becoming active again fills the rows from scratch. The skill at 0 in the middle is skipped, so
  // the third skill moves up into row two, which was hidden before and has to be shown again.
  list->setActive(true);
  EXPECT_EQ(d->SkillDisplayList[0]->text, "打游戏");
  EXPECT_EQ(value(d->SkillDisplayList[0]), "3");
  EXPECT_EQ(d->SkillDisplayList[1]->text, "美术");
  EXPECT_EQ(value(d->SkillDisplayList[1]), "40");
  EXPECT_FALSE(d->SkillDisplayList[2]->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
