// The speech boxes driven frame by frame and click by click, the dialogue manager's chains of
// speech, event pop-up and become-friend pop-up, and the pop-up itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterWord.h"
#include "characters/DialogueManager.h"
#include "characters/MyWord.h"
#include "characters/people_world.h"
#include "core/interface/EventPanel.h"
#include "studies/IfFinishSubject.h"
#include "studies/Subject.h"

namespace game::testing {
namespace {

// Gives each test two persons, 静静 at favour 30 and 乙 at 10, and helpers that read what stands on
// the layer at that moment.
class SpeechTest : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    startWith({person("静静", 30), person("乙", 10)});
    openCourseSelection();
    hub->CloseMyTablePanel();  // the clicks fall on the world, not on the desk
    // Cleared last, so that taps() counts only the typing sounds made by the test itself.
    engine::NullAudioBackend::instance().clearRecord();
  }
  static int taps() {
    int n = 0;
    for (const auto& p : engine::NullAudioBackend::instance().played())
      n += p.clip == "Sounds/打字";
    return n;
  }
  // Reads the first box only. The marker for a missing box differs from the empty string, because
  // an empty sentence is a valid content.
  std::string shown() const {
    auto boxes = onLayer<SpeechBox>();
    return boxes.empty() || !boxes[0]->Content ? "<no box>" : boxes[0]->Content->text;
  }
  // Clicks, a second apart, until nothing of the kind is left on the layer.
  template <class T>
  void clickAway(int most = 10) {
    // The limit keeps a box that never closes from hanging the test; the caller's next check then
    // fails instead. The second before each click lets the box or pop-up get ready to take it.
    for (int i = 0; i < most && !onLayer<T>().empty(); ++i) {
      stepSeconds(1);
      click();
      stepSeconds(0.3f);  // it scales out and goes
    }
  }
  // Returns the first pop-up or null. Look it up again after one has closed, since the pointer
  // found earlier belongs to the one that went.
  IfFinishSubject* popUp() const {
    auto p = onLayer<IfFinishSubject>();
    return p.empty() ? nullptr : p[0];
  }
};

TEST_F(SpeechTest, SentencesAreTypedOneByOneAndOnlyAClickAfterTheHintContinues) {
  // The break mark splits this into three sentences: nine characters, one character and an empty
  // one.
  dialogue->SayMyWord("一二三四五六七八九；十；");
  ASSERT_EQ(onLayer<MyWord>().size(), 1u);
  stepSeconds(0.3f);  // scaled in, typing
  EXPECT_NE(shown(), "一二三四五六七八九");
  click();  // while typing: ignored, and not remembered
  stepSeconds(1);
  // The first sentence is still shown a second later, so the click made during typing was not kept
  // for afterwards.
  EXPECT_EQ(shown(), "一二三四五六七八九");
  EXPECT_TRUE(onLayer<MyWord>()[0]->ClickerContinueIsReady);
  // One sound for every fourth character, beginning with the first: three for nine characters.
  EXPECT_EQ(taps(), 3) << "on the 1st, 5th and 9th character";

  click();
  stepSeconds(0.5f);
  EXPECT_EQ(shown(), "十");
  click();
  stepSeconds(0.5f);
  EXPECT_EQ(shown(), "") << "the trailing break is a sentence of its own";
  EXPECT_EQ(speechBoxes(), 1);
  click();
  stepSeconds(0.5f);
  EXPECT_EQ(speechBoxes(), 0);
  EXPECT_FALSE(messages->CheckChild());
}

TEST_F(SpeechTest, TheShowGainsFormAddsThePendingGainsNewestFirstThePlainFormLeavesThem) {
  messages->PushMessageInStack("A");
  messages->PushMessageInStack("B");
  dialogue->SayMyWord("你好");
  // Both gains are still pending after the plain form, which is what the next call relies on.
  EXPECT_EQ(messages->MessageStack.size(), 2u);
  clickThroughSpeech();

  dialogue->SayMyWordAndShowGain("你好");
  EXPECT_TRUE(messages->MessageStack.empty()) << "taken as the box starts";
  stepSeconds(1);
  click();
  // The gains form a sentence of their own after the spoken one, so it takes a click to reach
  // them.
  stepSeconds(1);
  EXPECT_EQ(shown(), "(B|A)");
  clickThroughSpeech();

  dialogue->SayMyWordAndShowGain("没有收获");  // nothing pending: nothing added
  stepSeconds(1);
  // One click ends the box here. An added sentence, even an empty one, would have needed a second.
  click();
  stepSeconds(0.5f);
  EXPECT_EQ(speechBoxes(), 0);
}

TEST_F(SpeechTest, APersonsHeaderShowsFavourAndPatienceAsTheBoxStarted) {
  dialogue->TalkWithCharacter(the("静静"), {});
  auto boxes = onLayer<CharacterWord>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->CharacterName->text, "静静");
  EXPECT_EQ(boxes[0]->CharacterFavorite->text, "好感度：30");
  EXPECT_EQ(boxes[0]->CharacterPatience->text, "耐心：3");
  // The favour is now 35, but the header keeps the 30 it was given when the box started.
  the("静静").relationshipAndFavorite.FavoriteDegreeIncrease(5);
  stepSeconds(1);
  EXPECT_EQ(boxes[0]->CharacterFavorite->text, "好感度：30");
  clickThroughSpeech();

  // A speaker given by name alone has no favour or patience to read, so both fields show a dash.
  dialogue->SayNobodyWord("小阿姨", "要喝点什么？");
  boxes = onLayer<CharacterWord>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->CharacterName->text, "小阿姨");
  EXPECT_EQ(boxes[0]->CharacterFavorite->text, "-");
  EXPECT_EQ(boxes[0]->CharacterPatience->text, "-");
}

TEST_F(SpeechTest, TheLineAndEventShowOnlyTheNewestTripleOfTheBecomeFriendStack) {
  // The triple of 乙 is pushed first and that of 静静 lies on top. The pop-up takes the top three
  // strings, in reverse of the order they were pushed: description, line, reward.
  characters->BecomeFriendWithSomeOne("乙");
  characters->BecomeGoodFriendWithSomeOne("静静");
  dialogue->SayWordAndEventOccur(the("静静"), "谢谢你。", "你们聊得很开心。");
  clickThroughSpeech();
  EXPECT_FALSE(onLayer<EventPanel>().empty()) << "the event follows the line";
  // The pop-up waits its turn: it must not exist while the event is still open, and comes only
  // once that has been clicked away.
  EXPECT_EQ(popUp(), nullptr);
  clickAway<EventPanel>();
  IfFinishSubject* p = popUp();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Title->text, "太棒啦！");
  EXPECT_EQ(p->Discrip->text, "随着好感度的增加，你和静静的关系更进一步。成为了好朋友。");
  EXPECT_EQ(p->MyWord->text, "");
  EXPECT_EQ(p->Reward->text, "角色羁绊升级了");
  EXPECT_EQ(characters->BecomeFriendStack.size(), 3u) << "the older triple waits";
  clickAway<IfFinishSubject>();
  EXPECT_FALSE(messages->CheckChild()) << "one pop-up per call";

  // Drops the triple still waiting, otherwise the next call would show it.
  characters->BecomeFriendStack.clear();
  dialogue->SayWordAndEventOccur("自言自语", "什么也没发生。");
  clickThroughSpeech();
  clickAway<EventPanel>();
  EXPECT_EQ(popUp(), nullptr);
  EXPECT_FALSE(messages->CheckChild());
}

TEST_F(SpeechTest, TheStudyDayEndsWithOnePopUpPerMasteredCourseInOrder) {
  auto subject = [](const char* name, std::vector<PropertiseAndValue> reward) {
    auto s = std::make_shared<Subject>();
    s->SubjectName = name;
    s->FinishPropertiseReward = std::move(reward);
    return s;
  };
  // An empty course list still gives the line and the event; only the pop-ups fall away.
  dialogue->SayFinishStudy("中等", {});
  clickThroughSpeech();
  auto events = onLayer<EventPanel>();
  ASSERT_EQ(events.size(), 1u);
  stepSeconds(2);
  EXPECT_EQ(events[0]->Content->text, DialogueManager::kStudyEvent);
  clickAway<EventPanel>();
  EXPECT_FALSE(messages->CheckChild()) << "no course, no pop-up";

  dialogue->SayFinishStudy("很重",
                           {subject("高等数学", {{角色属性名::智商, RewardType::EveryDays, 5},
                                                 {角色属性名::编程, RewardType::EveryDays, 3}}),
                            subject("大学英语", {{角色属性名::记忆力, RewardType::EveryDays, 2}})});
  clickThroughSpeech();
  clickAway<EventPanel>();
  IfFinishSubject* first = popUp();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Discrip->text, "你的高等数学课程完全掌握啦！");
  EXPECT_EQ(first->MyWord->text, IfFinishSubject::kMasteredLine);
  EXPECT_EQ(first->Reward->text, "智商:+5每天  编程:3");
  EXPECT_EQ(onLayer<IfFinishSubject>().size(), 1u) << "one at a time";
  stepSeconds(1);
  click();
  stepSeconds(0.6f);
  // The second pop-up is created only after the first has gone, so it has to be looked up anew.
  // The courses come in the order of the list.
  IfFinishSubject* second = popUp();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Discrip->text, "你的大学英语课程完全掌握啦！");
  EXPECT_EQ(second->Reward->text, "记忆力:+2每天");
}

TEST_F(SpeechTest, ThePopUpClosesOnItsButtonAtOnceAndOnAHeldPointerOnlyWhenReady) {
  characters->BecomeFriendWithSomeOne("乙");
  // Shows the waiting triple straight away, with no speech or event before it.
  dialogue->CheckBecomeFriend();
  IfFinishSubject* p = popUp();
  ASSERT_NE(p, nullptr);
  // The pointer goes down once and stays down. At 0.5 seconds the pop-up does not yet react, and
  // by 0.8 it closes without a new press, so it reads the held state rather than the moment of
  // pressing.
  rt.input().pointerDown({640, 700});  // held while it scales in and waits
  stepSeconds(0.5f);
  EXPECT_FALSE(p->ClickComfirm);
  stepSeconds(0.3f);  // ready: the held pointer closes it
  EXPECT_TRUE(p->ClickComfirm);
  // Released before the second half, where Comfirm() alone has to close the pop-up.
  rt.input().pointerUp({640, 700});
  stepSeconds(0.5f);
  EXPECT_EQ(popUp(), nullptr);

  characters->BecomeFriendWithSomeOne("乙");
  dialogue->CheckBecomeFriend();
  p = popUp();
  ASSERT_NE(p, nullptr);
  p->Comfirm();  // before it is ready
  stepSeconds(1.2f);
  EXPECT_EQ(popUp(), nullptr);
}

// The waited-for event pop-up clears the whole layer when it ends; a box that another speech
// still runs goes with it, and that speech goes on without it.
TEST_F(SpeechTest, ABoxClearedAwayByTheEventPopUpEndsItsSpeechQuietly) {
  bool after = false;
  // Ten sentences keep this box open long after the short speech has reached its event, so it is
  // still there when the layer is cleared.
  dialogue->SayMyWordAndDoSomething("一；二；三；四；五；六；七；八；九；十",
                                    [&after] { after = true; });
  dialogue->SayWordAndEventOccur("自言自语", "一件事。");
  stepSeconds(1);
  click();  // both boxes go on: the long one to its second sentence, the short one ends
  stepSeconds(0.3f);
  // The box left is the long one, at its second sentence. Its remaining eight are never shown, yet
  // its callback must still run.
  ASSERT_EQ(speechBoxes(), 1);
  ASSERT_FALSE(onLayer<EventPanel>().empty());
  clickAway<EventPanel>();
  EXPECT_EQ(speechBoxes(), 0) << "cleared with the layer";
  EXPECT_TRUE(after) << "the speech whose box was cleared went on to its end";
  EXPECT_FALSE(messages->CheckChild());
}

TEST_F(SpeechTest, TalkEndLetsThePersonGo) {
  dialogue->TalkWithCharacter(the("静静"), {});
  EXPECT_EQ(dialogue->CurrentSpeakCharacter(), &the("静静"));
  clickThroughSpeech();
  EXPECT_EQ(dialogue->CurrentSpeakCharacter(), &the("静静")) << "it stays from talk to talk";
  characters->activity.TalkEnd({});
  // The release is checked a frame after TalkEnd, so that what it started has had a step to run.
  rt.step();
  EXPECT_EQ(dialogue->CurrentSpeakCharacter(), nullptr);
  EXPECT_FALSE(dialogue->IsTalking);
}

}  // namespace
}  // namespace game::testing
