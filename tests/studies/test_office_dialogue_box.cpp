// The office's colleagues' corner and dialogue box in a small world: one call for help shown
// at a time, a held talk gone from the corner, a talk typed sentence by sentence with its
// replies in the box's slots, and its ends: a job added to the board, or rewards and favour.
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/core_world.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "studies/DialogueArea.h"
#include "studies/OfficeDialogueBox.h"
#include "studies/OfficeManager.h"
#include "studies/OfficePanel.h"

namespace game::testing {
namespace {

// The full-width semicolon splits a Content into sentences that are read one by one. The first
// talk ends in two replies, one adding a job and one paying favour and mood; the second ends at
// once and pays nothing.
constexpr const char* kTalks = R"(<OfficeDialugesSetting>
  <Dialogue DiaogueName="搬器材"><Content>来得正好。；能搭把手吗？</Content>
    <WhenContentEnd Action="Options">
      <Option OptionName="交给我吧"><Consume>（接下工作）</Consume>
        <Dialogue><Content>爽快！</Content>
          <WhenContentEnd Action="AddWork"><Work>帮阿成搬器材</Work></WhenContentEnd></Dialogue></Option>
      <Option OptionName="我很忙"><Consume></Consume>
        <Dialogue><Content>好吧。</Content>
          <WhenContentEnd Action="TalkEnd"><Reward>好感度：3</Reward><Reward>心情：2</Reward></WhenContentEnd></Dialogue></Option>
    </WhenContentEnd></Dialogue>
  <Dialogue DiaogueName="拍照"><Content>帮我挑照片？</Content>
    <WhenContentEnd Action="TalkEnd"/></Dialogue>
</OfficeDialugesSetting>)";

// A small office with two colleagues and the real panel. Tests put talks straight into the day's
// record and then reopen the panel to see them.
class OfficeDialogueBoxTest : public CoreWorld {
 protected:
  std::shared_ptr<pugi::xml_document> doc = std::make_shared<pugi::xml_document>();
  engine::GameObject* panel = nullptr;
  DialogueArea* area = nullptr;
  OfficeDialogueBox* box = nullptr;
  CharacterManager* people = nullptr;

  void SetUp() override {
    CoreWorld::SetUp();
    people = engine::GameObject::create("CharacterManager")->addComponent<CharacterManager>();
    // Both start with a favour of 10, which the box shows as 好感度10 and which the paying reply
    // raises to 13.
    for (const char* name : {"阿成", "小伟"})
      people->CharacterList.emplace_back(name, CharacterSex::Male, 10, CharacterType::学长,
                                         CharacterInitials{}, false, 0, 0.0f, std::nullopt,
                                         std::nullopt);
    gameManager->officeManager = std::make_unique<OfficeManager>();
    gameManager->CurrentSchoolYear = SchoolYear::第二学年;
    timer->SetDay(4);
    ASSERT_TRUE(doc->load_string(kTalks));
    panel = buildOfficePanel(canvas);
    area = panel->getComponentInChildren<DialogueArea>(true);
    box = panel->getComponentInChildren<OfficeDialogueBox>(true);
    rt.step();
  }
  StudentInformation& record() { return gameManager->officeManager->studentInformation; }
  // Talk 0 is the first Dialogue of the document and any other number the second.
  void Offer(const char* who, OfficeDialogueType type, int talk) {
    pugi::xml_node node = doc->document_element().children("Dialogue").begin()->next_sibling();
    if (talk == 0) node = doc->document_element().child("Dialogue");
    // A pugi node is a bare handle into its document, so the shared document travels with it and
    // keeps it valid for as long as the talk is listed.
    record().TodayDialogueList.emplace_back(who, type, node, doc);
  }
  std::vector<CharacterPortrait*> Portraits() const {
    std::vector<CharacterPortrait*> out;
    // A portrait marked for destruction can still be found among the children, so it is skipped;
    // otherwise those from an earlier opening would be counted with the new ones.
    for (CharacterPortrait* p : area->gameObject().getComponentsInChildren<CharacterPortrait>())
      if (!p->gameObject().destroyPending()) out.push_back(p);
    return out;
  }
  // Until the sentence is typed and its marker shows, then the click.
  void ReadSentence(const std::string& expected) {
    stepSeconds(1.5f);
    EXPECT_EQ(box->Content->text, expected);
    click();
  }
  // 阿成's call for help opened and read up to its replies.
  void ReadUpToTheReplies() {
    Offer("阿成", OfficeDialogueType::紧急事件, 0);
    Show();
    Portraits()[0]->btn->onClick.invoke();
    ReadSentence("来得正好。");
    ReadSentence("能搭把手吗？");
    // The replies come after the click on the last sentence, so a little time passes before a test
    // looks at the slots.
    stepSeconds(0.5f);
  }
  // Turning the panel off and on makes it open anew. The panel is built before a test adds its
  // talks, so this is needed for them to appear in the corner.
  void Show() {
    panel->setActive(false);
    rt.step();
    panel->setActive(true);
    rt.step();
    clickThroughSpeech();
  }
};

TEST_F(OfficeDialogueBoxTest, OneCallForHelpAtATimeAndAHeldTalkIsGone) {
  Offer("阿成", OfficeDialogueType::紧急事件, 0);
  Offer("小伟", OfficeDialogueType::紧急事件, 1);
  Show();
  ASSERT_EQ(Portraits().size(), 1u) << "the second call for help waits";
  EXPECT_EQ(Portraits()[0]->Portrait->sprite, "Feifei/ChracterPortrait/阿成");

  Portraits()[0]->btn->onClick.invoke();
  rt.step();
  EXPECT_TRUE(box->gameObject().activeSelf());
  EXPECT_EQ(box->CharacterName->text, "阿成");
  EXPECT_EQ(box->Department->text, "体育部");
  EXPECT_EQ(box->FavoriteDegree->text, "好感度10");
  // Opening a talk takes it out of the record at once, before it is read to its end, so only 小伟's
  // call is left.
  ASSERT_EQ(record().TodayDialogueList.size(), 1u);
  EXPECT_EQ(record().TodayDialogueList[0].charaterName, "小伟");

  // The panel hidden under the open box (as the end of the day does) opens without it.
  Show();
  EXPECT_FALSE(box->gameObject().activeSelf());
  // With 阿成's call gone, the one that was waiting takes its place.
  ASSERT_EQ(Portraits().size(), 1u);
  EXPECT_EQ(Portraits()[0]->Portrait->sprite, "Feifei/ChracterPortrait/小伟");
}

TEST_F(OfficeDialogueBoxTest, TakingTheJobPutsItOnTheBoardAndTheBoxCloses) {
  ReadUpToTheReplies();
  // Slots are filled from the front: two replies use the first two and the third stays hidden.
  ASSERT_TRUE(box->DialogueOptionlist[0]->gameObject().activeSelf());
  EXPECT_EQ(box->DialogueOptionlist[0]->OptionNo->text, "1");
  // A slot shows the reply's name followed by its Consume text; the second reply has an empty one,
  // so its name stands alone.
  EXPECT_EQ(box->DialogueOptionlist[0]->OptionContent->text, "交给我吧（接下工作）");
  EXPECT_EQ(box->DialogueOptionlist[1]->OptionContent->text, "我很忙");
  EXPECT_FALSE(box->DialogueOptionlist[2]->gameObject().activeSelf());
  box->DialogueOptionlist[0]->btn->onClick.invoke();
  ReadSentence("爽快！");
  stepSeconds(1.5f);
  EXPECT_EQ(box->Content->text, OfficeDialogueBox::kWorkAdded);
  // The job is on the board while the closing sentence is still showing; the click below only
  // closes the box.
  ASSERT_EQ(record().TodayTaskList.size(), 1u);
  EXPECT_EQ(record().TodayTaskList[0].task.GetTaskName(), "帮阿成搬器材");
  click();
  stepSeconds(0.5f);
  EXPECT_FALSE(box->gameObject().activeSelf());
}

TEST_F(OfficeDialogueBoxTest, TheOtherReplyPaysFavourAndShowsTheGains) {
  ReadUpToTheReplies();
  box->DialogueOptionlist[1]->btn->onClick.invoke();
  ReadSentence("好吧。");
  stepSeconds(1.5f);
  // The reward of 3 is added to the starting favour: 10 + 3 = 13.
  EXPECT_EQ(people->GetCharacter("阿成")->relationshipAndFavorite.GetFavoriteDegree(), 13);
  EXPECT_NE(box->Content->text.find("心情"), std::string::npos) << box->Content->text;
  // The gains are shown as a closing sentence in brackets, in the same text field as the talk
  // itself.
  EXPECT_EQ(box->Content->text.front(), '(');
  click();
  stepSeconds(0.5f);
  EXPECT_FALSE(box->gameObject().activeSelf());
  EXPECT_TRUE(record().TodayTaskList.empty());
}

TEST_F(OfficeDialogueBoxTest, ATalkThatPaysNothingStillTakesItsLastClick) {
  Offer("小伟", OfficeDialogueType::祝贺升职, 1);
  Show();
  Portraits()[0]->btn->onClick.invoke();
  ReadSentence("帮我挑照片？");
  // Even with no Reward to list, the talk goes through a closing sentence, so the box must not
  // shut by itself here.
  stepSeconds(1);
  EXPECT_TRUE(box->gameObject().activeSelf()) << "the empty closing sentence waits for a click";
  EXPECT_EQ(box->Content->text, "");
  click();
  stepSeconds(0.5f);
  EXPECT_FALSE(box->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
