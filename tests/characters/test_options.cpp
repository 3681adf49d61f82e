// Labels and option boxes: which options are offered, how a row shows its costs, the box's
// size and slide, a click on a row, and the conversations a tap on a label starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharacterWord.h"
#include "characters/DialogueManager.h"
#include "characters/EventManager.h"
#include "characters/MyWord.h"
#include "characters/NewOption.h"
#include "characters/NewOptionBox.h"
#include "characters/NpcLabel.h"
#include "characters/people_world.h"
#include "core/stand_ins.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "studies/IfFinishSubject.h"

namespace game::testing {
namespace {

// Each test builds option records by hand, passes them to the dialogue, lets time and clicks run,
// and then reads the widgets found on the message layer. Two people are on hand: 静静 with favour
// 30, and 阿宅, male, with favour 22.
class OptionsTest : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    // The favours are picked for the tests below: 30 lies just above a minimum of 29, and 22 is
    // one gain of 4 short of passing the friend step at 25.
    startWith({person("静静", 30), person("阿宅", 22, CharacterSex::Male)});
    openCourseSelection();
    hub->CloseMyTablePanel();  // the clicks fall on the world, not on the desk
  }
  // The defaults make one click easy to follow: points go from 150 to 145 and patience from 3 to
  // 2, with no money asked.
  static OptionInfo Talk(const std::string& who, int points = 5, int patience = 1, int money = 0) {
    OptionInfo o;
    o.CharacterOrItemName = who;
    o.OptionName = "聊天";
    o.ActivityName = "TalkingWithNormalNpc";
    o.EffectText = "随便聊聊";
    o.ActionPointComsume = points;
    o.PatienceSpend = patience;
    o.MoneySpend = money;
    return o;
  }
  // Relies on the condition check refusing this type, so the option fills a place in a list
  // without ever getting a row.
  static OptionInfo Never() {
    OptionInfo o;
    o.OptionName = "不可能";
    o.optionConditionType = OptionConditionType::OtherCharacterRelationShip;
    return o;
  }
  // Null once the box has gone. Fetch it again after time has passed, because a closing box
  // destroys itself and an old pointer would dangle.
  NewOptionBox* box() const {
    auto b = onLayer<NewOptionBox>();
    return b.empty() ? nullptr : b[0];
  }
  // Indexes count offered rows only: an option whose condition fails shifts the later ones down by
  // one.
  std::vector<NewOption*> rows() const { return onLayer<NewOption>(); }
  // GainWisdom adds to the present value, so the difference is passed: going from 60.5 to 0 gains
  // -60.5. This lets the cases set wisdom in any order.
  void setWisdom(float v) {
    player->playerPropertise.GainWisdom(v - player->playerPropertise.GetWisdom());
  }
};

TEST_F(OptionsTest, AnOptionIsOfferedOnlyWhileItsConditionHoldsStrictly) {
  struct Case {
    const char* name;
    float wisdom;
    OptionConditionType type;
    // The second pair counts only for TwoPropertise. The favour case shows it: wisdom 0 is not
    // above its minimum of 0, yet the option is offered.
    PlayerPropertiseName one, two;
    int minOne, minTwo;
    // Whose favour is compared under CharacterRelationship. An unknown name is refused even
    // against -10, which a favour of 0 would pass, so a missing person does not count as favour 0.
    std::string who;
    bool offered;
  };
  using P = PlayerPropertiseName;
  using T = OptionConditionType;
  const Case cases[] = {
      {"no condition", 0, T::NoCondition, P::Wisdom, P::Wisdom, 0, 0, "静静", true},
      {"equal to the minimum fails", 60, T::OnePropertise, P::Wisdom, P::Wisdom, 60, 0, "静静",
       false},
      {"just above it holds", 60.5f, T::OnePropertise, P::Wisdom, P::Wisdom, 60, 0, "静静", true},
      {"the second of two fails", 60.5f, T::TwoPropertise, P::Wisdom, P::Lucky, 60, 1000, "静静",
       false},
      {"both of two hold", 60.5f, T::TwoPropertise, P::Wisdom, P::Wisdom, 60, 10, "静静", true},
      {"the person's favour", 0, T::OnePropertise, P::CharacterRelationship, P::Wisdom, 29, 0,
       "静静", true},
      {"the favour of no one", 0, T::OnePropertise, P::CharacterRelationship, P::Wisdom, -10, 0,
       "无名氏", false},
      {"skills never hold", 0, T::OnePropertise, P::Skills, P::Wisdom, -1000, 0, "静静", false},
      {"another's relationship is not offered", 0, T::OtherCharacterRelationShip, P::Wisdom,
       P::Wisdom, 0, 0, "静静", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setWisdom(c.wisdom);
    OptionInfo o = Talk(c.who);
    o.optionConditionType = c.type;
    o.PropertiseOne = c.one;
    o.PropertiseTwo = c.two;
    o.propertiseOneMinValue = c.minOne;
    o.propertiseTwoMinValue = c.minTwo;
    EXPECT_EQ(NewOptionBox::CheckOptionCondition(o), c.offered);
  }
  // The loop checks only the returned answers; this checks that at least one of the cases also
  // left its message in the log.
  EXPECT_TRUE(engine::Log::contains("HaventFinishYet"));

  // The event option follows today's list: refused before the event is placed, offered after. The
  // wanted name stands second at its place, so looking at the first event alone would not find it.
  OptionInfo event = Talk("静静");
  event.optionConditionType = OptionConditionType::SpecialEvent;
  event.EventName = "读书会";
  EXPECT_FALSE(NewOptionBox::CheckOptionCondition(event));
  EventManager::Instance->PlaceEventList.push_back(eventsOnToday("图书馆", {"停电", "读书会"}));
  EXPECT_TRUE(NewOptionBox::CheckOptionCondition(event));
}

TEST_F(OptionsTest, RowsShowTheirCostsAndTheBoxGrowsWithThemAndSlidesInFully) {
  OptionInfo free = Talk("静静", 0, 0, 0);
  free.OptionName = "再见";
  free.EffectText = "";
  OptionInfo costly = Talk("静静", 20, 2, 15);
  // Carries a patience cost of 2 on purpose: the blank text expected below then comes from the
  // kind being Item, not from a zero cost.
  OptionInfo object = Talk("书架", 0, 2, 0);
  object.InfoType = NpcLabelType::Item;
  dialogue->TalkWithCharacter(the("静静"), {free, Never(), costly, object});
  // The box opens only after the greeting has been clicked away.
  clickThroughSpeech();
  ASSERT_NE(box(), nullptr);
  const std::vector<NewOption*> r = rows();
  ASSERT_EQ(r.size(), 3u) << "the option whose condition fails has no row";

  EXPECT_EQ(r[0]->OptionNameText->text, "再见");
  EXPECT_EQ(r[0]->OptionConsume->text, "");
  EXPECT_EQ(r[0]->OptionPatienceConsume->text, "");
  EXPECT_FALSE(r[0]->MoneySpend->activeSelf());
  EXPECT_EQ(r[1]->OptionConsume->text, "行动力消耗：20");
  EXPECT_EQ(r[1]->OptionPatienceConsume->text, "耐心消耗：2");
  ASSERT_TRUE(r[1]->MoneySpend->activeSelf());
  EXPECT_EQ(r[1]->MoneySpend->find("content")->getComponent<engine::ui::Text>()->text, "15");
  EXPECT_EQ(r[2]->OptionPatienceConsume->text, "") << "an object asks for no patience";

  auto* layout = box()->ButtonsBG->getComponent<engine::ui::VerticalLayoutGroup>();
  const float rowHeight = r[0]->gameObject().transform().sizeDelta.y;
  // Padding above and below, three rows and the two gaps between them. With padding 10, rows of 40
  // and spacing 5 it would be 20 + 120 + 10 = 150. A row for the refused option would break the
  // sum.
  const float height = 2 * layout->padding.top + 3 * rowHeight + 2 * layout->spacing;
  EXPECT_FLOAT_EQ(box()->ButtonsBG->transform().sizeDelta.y, height);
  EXPECT_FLOAT_EQ(box()->Content->transform().sizeDelta.y, height);
  stepSeconds(1);
  EXPECT_FLOAT_EQ(box()->Content->transform().anchoredPosition.x,
                  -box()->Content->transform().sizeDelta.x)
      << "it stands exactly at its width in from the edge";
}

TEST_F(OptionsTest, ARowTakesItsCostAndRunsItsHandlerWhileTheBoxSlidesOutAndGoes) {
  dialogue->TalkWithCharacter(the("阿宅"), {Talk("阿宅"), Talk("阿宅")});
  clickThroughSpeech();
  stepSeconds(1);
  ASSERT_EQ(rows().size(), 2u);
  // The cost is taken and the handler runs within this click, before any time passes; only the
  // slide needs the second stepped below.
  rows()[0]->btn->click();
  EXPECT_FALSE(rows()[1]->btn->interactable) << "no second option from a closing box";
  EXPECT_FALSE(rows()[1]->btn->click());
  EXPECT_EQ(timer->GetActionPoint(), 145);
  EXPECT_EQ(the("阿宅").GetPatience(), 2);
  // Favour 22 + 4 makes a friend: the line, its gains, then the pop-up.
  EXPECT_EQ(the("阿宅").relationshipAndFavorite.GetFavoriteDegree(), 26);
  ASSERT_EQ(onLayer<CharacterWord>().size(), 1u);
  stepSeconds(1);
  EXPECT_EQ(box(), nullptr) << "slid out and destroyed";
  const std::string line = onLayer<CharacterWord>()[0]->Content->text;
  EXPECT_FALSE(line.empty());
  // One click moves the same speech box from the spoken line to its gains; the friend pop-up waits
  // until that speech is closed.
  click();
  stepSeconds(1);
  EXPECT_EQ(onLayer<CharacterWord>()[0]->Content->text, "(与阿宅好感度  +4)");
  clickThroughSpeech();
  auto popUps = onLayer<IfFinishSubject>();
  ASSERT_EQ(popUps.size(), 1u);
  stepSeconds(1);
  EXPECT_EQ(popUps[0]->Discrip->text, "随着好感度的增加，你和阿宅成为了朋友。");
  EXPECT_EQ(hub->contacts.MailListNames, std::vector<std::string>{"阿宅"});
}

TEST_F(OptionsTest, ARefusedRowTakesNothingAndItsBoxStillGoes) {
  // Only the money is short, 500 against 100; points and patience would suffice. Finding both
  // untouched shows that a refusal leaves no partial cost behind.
  dialogue->TalkWithCharacter(the("静静"), {Talk("静静", 5, 1, 500)});
  clickThroughSpeech();
  stepSeconds(1);
  ASSERT_EQ(rows().size(), 1u);
  rows()[0]->btn->click();
  stepSeconds(1);
  EXPECT_EQ(box(), nullptr);
  EXPECT_EQ(player->GetMoney(), 100);
  EXPECT_EQ(timer->GetActionPoint(), 150);
  EXPECT_EQ(the("静静").GetPatience(), 3);
  EXPECT_EQ(speechBoxes(), 0);
  EXPECT_TRUE(messages->CheckChild()) << "the money notice";
}

TEST_F(OptionsTest, WithNoOfferedOptionTheTalkEndsAfterTheGreeting) {
  dialogue->TalkWithCharacter(the("静静"), {Never(), Never()});
  clickThroughSpeech();
  stepSeconds(0.5f);
  EXPECT_EQ(box(), nullptr);
  EXPECT_FALSE(messages->CheckChild()) << "nothing holds the world's taps back";
}

TEST_F(OptionsTest, APersonGreetsByLevelAndOutOfPatienceSaysOnlyTheBusyLine) {
  struct Case {
    const char* name;
    int favour;
    bool lover;
    const char* level;
  };
  const Case cases[] = {{"a stranger", 10, false, "Stranger"},
                        {"a good friend at 60", 60, false, "GoodFriend"},
                        {"the lover", 90, true, "Lover"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Character& p = the("静静");
    // The whole record is replaced, so each case starts from an exact favour and carries nothing
    // over from the case before.
    p.relationshipAndFavorite = RelationshipAndFavorite("静静", c.favour);
    if (c.lover) p.relationshipAndFavorite.BecomeLover();
    dialogue->TalkWithCharacter(p, {Talk("静静")});
    auto boxes = onLayer<CharacterWord>();
    ASSERT_EQ(boxes.size(), 1u);
    // The line is typed out over time, so the full text can be compared only after a wait.
    stepSeconds(2);
    EXPECT_EQ(boxes[0]->Content->text, p.myXmlhadle.FindGreetingText(c.level));
    // Without this check, a missing greeting would pass unnoticed, since both sides above would
    // read "error".
    EXPECT_NE(boxes[0]->Content->text, "error");
    clickThroughSpeech();
    stepSeconds(1);
    ASSERT_NE(box(), nullptr);
    // Removes this round's box, so that the next round's count of one speech box holds.
    clearMessageLayer();
  }

  // She is still the lover with favour 90 from the last case, and the option has no condition, so
  // lack of patience alone brings the busy line and keeps the box away.
  the("静静").Patience = 0;
  dialogue->TalkWithCharacter(the("静静"), {Talk("静静")});
  stepSeconds(2);
  EXPECT_EQ(onLayer<CharacterWord>()[0]->Content->text, the("静静").myXmlhadle.FindImBusyText());
  clickThroughSpeech();
  stepSeconds(1);
  EXPECT_EQ(box(), nullptr) << "no options for a busy person";
}

TEST_F(OptionsTest, ATappedLabelSpeaksByItsKind) {
  // One label serves every kind: a tap reads the kind and name it holds at that moment. The layer
  // is cleared between kinds so that each check sees only its own speech.
  engine::GameObject* o = engine::GameObject::create("Label");
  auto* label = o->addComponent<NpcLabel>();

  label->npcLabelType = NpcLabelType::Item;
  label->ItemName = "书架";
  label->IsClick();
  ASSERT_EQ(onLayer<MyWord>().size(), 1u);
  stepSeconds(2);
  EXPECT_EQ(onLayer<MyWord>()[0]->Content->text, DialogueManager::FindItemText("书架"));
  clearMessageLayer();

  label->npcLabelType = NpcLabelType::Nobody;
  label->ItemName = "服务员";
  label->IsClick();
  ASSERT_EQ(onLayer<CharacterWord>().size(), 1u);
  EXPECT_EQ(onLayer<CharacterWord>()[0]->CharacterName->text, "服务员");
  EXPECT_EQ(onLayer<CharacterWord>()[0]->CharacterFavorite->text, "-");
  clearMessageLayer();

  label->npcLabelType = NpcLabelType::Character;
  label->CharacterName = "静静";
  label->IsClick();
  // Compares addresses: the dialogue must hold the person's own record, since changes made to a
  // copy would be lost.
  EXPECT_EQ(dialogue->CurrentSpeakCharacter(), &the("静静"));
  clearMessageLayer();

  label->CharacterName = "无名氏";  // no such person: logged, nothing shown
  label->IsClick();
  EXPECT_TRUE(engine::Log::contains("SomeThingWrong"));
  EXPECT_FALSE(messages->CheckChild());

  auto* classroom = engine::GameObject::create("Classroom")->addComponent<ClassRoomLabel>();
  classroom->IsClick();
  EXPECT_FALSE(messages->CheckChild());
}

TEST_F(OptionsTest, ALabelsOptionsAreReadFromTheSceneWithItsKindAndName) {
  // The document must outlive the nodes gathered below, which are only handles into it.
  pugi::xml_document doc;
  doc.load_string(R"(<Options>
    <Option OptionName="聊天" ActivityName="TalkingWithNormalNpc" ActionPointComsume="5"
            PatienceSpend="1" optionConditionType="OnePropertise" PropertiseOne="Charm"
            propertiseOneMinValue="40"/>
    <Option OptionName="夸身材" ActivityName="夸身材" InfoType="Item" MoneySpend="-3" Colour="红"/>
  </Options>)");
  std::vector<pugi::xml_node> nodes;
  for (pugi::xml_node n : doc.document_element().children()) nodes.push_back(n);
  // The label's kind and name serve as defaults. The second option sets its own InfoType and
  // becomes an Item, yet keeps the name 小樱; order counts from 1.
  const std::vector<OptionInfo> list =
      parseOptionList(nodes, NpcLabelType::Character, "小樱", "test");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].InfoType, NpcLabelType::Character);
  EXPECT_EQ(list[0].CharacterOrItemName, "小樱");
  EXPECT_EQ(list[0].OptionOrder, 1);
  EXPECT_EQ(list[0].optionConditionType, OptionConditionType::OnePropertise);
  EXPECT_EQ(list[0].PropertiseOne, PlayerPropertiseName::Charm);
  EXPECT_EQ(list[0].propertiseOneMinValue, 40);
  EXPECT_EQ(list[1].InfoType, NpcLabelType::Item);
  EXPECT_EQ(list[1].CharacterOrItemName, "小樱");
  EXPECT_EQ(list[1].MoneySpend, 0) << "no cost below nothing";
  // An unknown attribute is only warned about; the option carrying it is still read and stays in
  // the list.
  EXPECT_TRUE(engine::Log::contains("unknown option attribute Colour", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace game::testing
