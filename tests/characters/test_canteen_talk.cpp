// The canteen lady's meal talk in the legacy dialogue panel: her answer typed, the three meals in
// the slots, a meal's action points by how close the two are, and the panel opened for every talk.
#include <gtest/gtest.h>

#include "characters/DialogueBox.h"
#include "characters/DialogueTemplates.h"
#include "characters/LegacyOption.h"
#include "characters/OptionBox.h"
#include "characters/item_world.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::testing {
namespace {

// Drives a talk by hand. begin() builds a world with one person and a fresh panel, askForAMeal()
// opens the talk and makes the choice, and clickThroughText() moves time on until there is
// something to decide or the panel has shut. The tests then press a slot's button and compare
// money, action points and the panel's state.
class CanteenTalkTest : public ActivityWorld {
 protected:
  static constexpr int kPoints = 60;
  void SetUp() override {
    ActivityWorld::SetUp();
    begin(10);
  }
  // Can be called again within a test to start over at another favour. The panel built here
  // belongs to the new world, so the dialogue's panel, box and option box are wired to it again
  // each time.
  void begin(int favour) {
    rt.scenes().loadNow("world");
    startWith({person("大阿姨", favour)});
    panel = buildDialoguePanel(canvas);
    dialogue->dialoguePanel = panel;
    dialogue->dialogueBox = panel->getComponent<DialogueBox>();
    dialogue->optionbox = panel->getComponentInChildren<OptionBox>(true);
    timer->SetActionPoint(kPoints);
    stepSeconds(0.1f);
  }
  // Talks to her and picks 打饭, as her label's option box does.
  void askForAMeal() {
    dialogue->TalkWithCharacter(the("大阿姨"), {});
    clearMessageLayer();
    OptionInfo o = Option("Dafan", "大阿姨", NpcLabelType::Character, 0, 0);
    o.OptionName = "打饭";
    choose(o);
  }
  // Gives an empty string while the box has no Content, so a test can ask at any moment of the
  // talk.
  std::string typed() const { return box()->Content ? box()->Content->text : ""; }
  DialogueBox* box() const { return dialogue->dialogueBox.get(); }
  game::Option* slot(int i) const { return dialogue->optionbox->OptionList[i].get(); }
  // Clicks through the typed sentences, a second each, until the slots are in or the panel shut.
  void clickThroughText(int most = 8) {
    // Time moves before the check and the click, because a click on a half-typed sentence is
    // ignored. The limit ends the loop even if neither the slots arrive nor the panel shuts; the
    // caller's own expectation then fails instead of the test hanging.
    for (int i = 0; i < most; ++i) {
      stepSeconds(1);
      if (!panel->activeSelf() || slotsIn()) return;
      click();
    }
  }
  // Compares the floats exactly, so a box still sliding towards ShowPos does not count as in.
  bool slotsIn() const {
    const auto& p = dialogue->optionbox->transform().anchoredPosition;
    return p.x == dialogue->optionbox->ShowPos.x && p.y == dialogue->optionbox->ShowPos.y;
  }
  engine::GameObject* panel = nullptr;
};

TEST_F(CanteenTalkTest, HerAnswerIsTypedThenTheThreeMealsFillTheFirstSlots) {
  askForAMeal();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(box()->CharacterName->text, "大阿姨");
  EXPECT_EQ(box()->Relationship->text, "关系：Stranger");
  EXPECT_EQ(box()->FavoriteDegree->text, "好感度：10");
  stepSeconds(0.2f);
  // Kept to show that typing went on after the ignored click. Had that click moved the talk on,
  // the box would hold the second sentence by the time the first is expected.
  const std::string partly = typed();
  click();  // while the sentence is typed: ignored
  stepSeconds(1.5f);
  EXPECT_NE(typed(), partly);
  EXPECT_EQ(typed(), "来来来，今天的菜都新鲜着呢。");
  click();
  stepSeconds(1.5f);
  EXPECT_EQ(typed(), "要一荤一素，还是两荤两素？");
  EXPECT_FALSE(slot(0)->gameObject().activeSelf()) << "the slots come after the text";
  click();
  // A quarter of a second falls between the slots being switched on and the box reaching its
  // place, the one moment when a refused click can be tested.
  stepSeconds(0.25f);
  ASSERT_TRUE(slot(0)->gameObject().activeSelf());
  ASSERT_FALSE(slotsIn());
  EXPECT_FALSE(slot(0)->btn->click()) << "no clicks before the box has arrived";
  stepSeconds(1);
  ASSERT_TRUE(slotsIn());
  EXPECT_EQ(slot(0)->OptionNameText->text, "一荤一素");
  EXPECT_EQ(slot(1)->OptionNameText->text, "两荤两素");
  EXPECT_EQ(slot(2)->OptionNameText->text, "不用了");
  EXPECT_FALSE(slot(3)->gameObject().activeSelf());
  EXPECT_FALSE(slot(4)->gameObject().activeSelf());
  EXPECT_TRUE(slot(0)->btn->interactable);
  EXPECT_FALSE(slot(1)->MoneySpend->activeSelf()) << "the menu's meals carry no price";
}

TEST_F(CanteenTalkTest, AMealGivesActionPointsByHowCloseTheyAreAndThePanelOpensForEveryTalk) {
  struct Case {
    int favour, slotIndex, points, money;
  };
  // Points are counted from zero and money per meal: at favour 30 the second slot gives 80 points
  // and costs 20, so the two days together take 40 from the cash.
  const Case cases[] = {{10, 0, 30, 0},  {30, 0, 50, 0},  {60, 0, 80, 0},
                        {10, 1, 50, 20}, {30, 1, 80, 20}, {60, 1, 100, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.favour) + " " + std::to_string(c.slotIndex));
    begin(c.favour);
    const int cash = player->GetMoney();
    // Twice, a day apart: the closed panel opens again.
    for (int day = 0; day < 2; ++day) {
      // Starting from zero makes the reading after the meal equal to its gain.
      timer->SetActionPoint(0);
      askForAMeal();
      clickThroughText();
      ASSERT_TRUE(slotsIn());
      ASSERT_TRUE(slot(c.slotIndex)->btn->click());
      EXPECT_EQ(timer->GetActionPoint(), c.points);
      clickThroughText();
      stepSeconds(0.5f);
      EXPECT_FALSE(panel->activeSelf()) << "her reply closes the panel";
      EXPECT_FALSE(dialogue->IsTalking);
      GlobalMemery::DayGone();
    }
    EXPECT_EQ(player->GetMoney(), cash - 2 * c.money);
  }
}

TEST_F(CanteenTalkTest, NoThanksClosesAtOnceAndABigMealNeedsTheMoney) {
  askForAMeal();
  clickThroughText();
  ASSERT_TRUE(slot(2)->btn->click());
  stepSeconds(0.5f);
  EXPECT_FALSE(panel->activeSelf());

  // Leaves exactly 19 in cash whatever was there, one short of the big meal's 20.
  player->GainMoney(19 - player->GetMoney());
  askForAMeal();
  clickThroughText();
  ASSERT_TRUE(slot(1)->btn->click());
  EXPECT_EQ(player->GetMoney(), 19);
  EXPECT_EQ(timer->GetActionPoint(), kPoints);
  EXPECT_TRUE(panel->activeSelf()) << "nothing beyond the money notice";
}

TEST_F(CanteenTalkTest, AtALevelSheServesNoPortionNothingIsChargedOrGiven) {
  begin(80);
  const int cash = player->GetMoney();
  for (int i : {0, 1}) {
    // The meals are chosen by handler name without going through the slots, so the handlers
    // themselves meet a favour of 80 and must log an error and leave money and points alone.
    OptionInfo o =
        Option(i == 0 ? "Yihunyisu" : "Lianghunliangsu", "大阿姨", NpcLabelType::Character, 0, 0);
    o.OptionName = i == 0 ? "一荤一素" : "两荤两素";
    dialogue->TalkWithCharacter(the("大阿姨"), {});
    clearMessageLayer();
    choose(o);
  }
  EXPECT_EQ(player->GetMoney(), cash);
  EXPECT_EQ(timer->GetActionPoint(), kPoints);
  EXPECT_TRUE(engine::Log::contains("error"));
}

}  // namespace
}  // namespace game::testing
