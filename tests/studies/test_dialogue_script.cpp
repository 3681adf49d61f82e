// Dialogue scripts: reading the node shape, the reward list, and the walk through options to any
// depth with a reader that accepts only some end actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/people_world.h"
#include "core/hub/InteractiveManager.h"
#include "engine/Log.h"
#include "studies/DialogueScript.h"

namespace game::testing {
namespace {

// Checks how dialogue scripts are read, rewarded and walked, using XML held in the tests
// themselves. The reading tests parse a Dialogue node and query its sentences, options, end action
// and rewards. The reward tests apply the entries to a started world and look at the player, the
// hub and the messages. The walk tests drive a small reader on a runtime of their own: Play starts
// a script, steps let it advance, and Choose answers an option row, so each answer needs steps
// before its result is read.
TEST(DialogueScriptReading, SentencesOptionsAndEnds) {
  ScriptNode s = DialogueScript::FromText(
      "<Dialogue><Content>你好；；$转账：5$；再见；</Content>"
      "<WhenContentEnd Action=\"Options\">"
      "<Option OptionName=\"好的\"><Consume>行动力：10</Consume><Dialogue><Content>嗯</Content>"
      "<WhenContentEnd Action=\"AddWork\"><Work>整理档案</Work></WhenContentEnd></Dialogue></Option>"
      "<Option OptionName=\"不了\"><Consume></Consume></Option>"
      "</WhenContentEnd></Dialogue>");
  ASSERT_TRUE(s);
  // The doubled "；" and the one at the end give no empty sentences. The "：" inside the second
  // sentence does not split it.
  EXPECT_EQ(DialogueScript::Sentences(DialogueScript::Content(s.node)),
            (std::vector<std::string>{"你好", "$转账：5$", "再见"}));
  EXPECT_EQ(DialogueScript::EndOf(s.node), ScriptEnd::Options);
  const std::vector<ScriptOption> o = DialogueScript::Options(s.node);
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].Label(), "好的行动力：10");  // name and cost joined without a separator
  EXPECT_EQ(o[1].Label(), "不了");
  // This option has an empty cost and no Dialogue child, so its label is the bare name and its
  // dialogue handle tests false.
  EXPECT_FALSE(o[1].Dialogue);
  EXPECT_EQ(DialogueScript::EndOf(o[0].Dialogue), ScriptEnd::AddWork);
  EXPECT_EQ(DialogueScript::WorkName(o[0].Dialogue), "整理档案");

  // Action names are matched with their case, so "talkend" is Unknown, as is an empty action. The
  // Situation attribute added to each node does not change the result.
  const std::pair<const char*, ScriptEnd> ends[] = {{"TalkEnd", ScriptEnd::TalkEnd},
                                                    {"EndAndTalk", ScriptEnd::EndAndTalk},
                                                    {"BecomeLover", ScriptEnd::BecomeLover},
                                                    {"talkend", ScriptEnd::Unknown},
                                                    {"", ScriptEnd::Unknown}};
  for (const auto& [action, end] : ends) {
    ScriptNode n = DialogueScript::FromText(std::string("<Dialogue><WhenContentEnd Action=\"") +
                                            action + "\" Situation=\"假期\"/></Dialogue>");
    EXPECT_EQ(DialogueScript::EndOf(n.node), end) << action;
  }
  // A root other than Dialogue and an element left unclosed both give a ScriptNode that tests
  // false.
  EXPECT_FALSE(DialogueScript::FromText("<Nothing/>"));
  EXPECT_FALSE(DialogueScript::FromText("<Dialogue>"));
}

TEST(DialogueScriptReading, RewardEntriesGoodAndBad) {
  engine::Log::setQuiet(true);
  ScriptNode s = DialogueScript::FromText(
      "<Dialogue><WhenContentEnd Action=\"TalkEnd\">"
      "<Reward>心情：5</Reward><A></A><B>健康：-3</B><C>魅力</C><D>智商：很多</D>"
      "<E>记忆力：2：9</E><F> 想象力 ： 4 </F></WhenContentEnd></Dialogue>");
  // The capture starts after parsing, so the count of two below covers only what Rewards itself
  // logs.
  engine::Log::startCapture();
  // The element names play no part: Reward and A to F are all read as entries. "魅力" has no value
  // and "很多" is no number, so both are dropped, and the other four keep their order in the
  // document.
  const std::vector<ScriptReward> r = DialogueScript::Rewards(s.node);
  const std::vector<std::string> log = engine::Log::stopCapture();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].key, "心情");
  EXPECT_EQ(r[0].value, 5);
  EXPECT_EQ(r[1].value, -3);
  EXPECT_EQ(r[2].key, "记忆力");  // the value ends at the next "："
  EXPECT_EQ(r[2].value, 2);
  // The spaces around this key and its value are trimmed.
  EXPECT_EQ(r[3].key, "想象力");
  EXPECT_EQ(r[3].value, 4);
  EXPECT_EQ(log.size(), 2u);  // the two bad entries; the empty one is skipped silently
}

class DialogueScriptRewards : public PeopleWorld {};

TEST_F(DialogueScriptRewards, EachKeyAppliesAndReports) {
  startWith({person("小芳", 20)});
  PlayerPropertise& p = player->playerPropertise;
  // Happiness is brought down to 50 so that the later loss of 60 would pass below zero. Health
  // loses 2 here, less than the 5 the reward gives, and is expected to end at exactly 100.
  p.HappinessLoseInfixAndNoDisplay(p.GetHappiness() - 50);
  p.HealthLoseAndNoDisplay(2);
  ScriptNode s = DialogueScript::FromText(
      "<Dialogue><WhenContentEnd Action=\"TalkEnd\">"
      "<R>心情：0</R><R>心情：-60</R><R>健康：5</R><R>好感度：10</R><R>智商：3</R>"
      "<R>飞行：1</R></WhenContentEnd></Dialogue>");
  const float wisdom = p.GetWisdom();
  // The favour entry goes to the person passed in: 20 + 10 = 30. The unknown key 飞行 is logged and
  // adds no message, so six entries leave five messages.
  DialogueScript::ApplyRewards(s.node, &the("小芳"));
  EXPECT_FLOAT_EQ(p.GetHappiness(), 0);  // a loss of 0, then of 60 stopping at 0
  EXPECT_FLOAT_EQ(p.GetHealth(), 100);
  EXPECT_FLOAT_EQ(p.GetWisdom(), wisdom + 3);
  EXPECT_EQ(the("小芳").relationshipAndFavorite.GetFavoriteDegree(), 30);
  // Crossing into friendship queues the step's announcement for the reader's closing check.
  EXPECT_EQ(characters->BecomeFriendStack.size(), 3u);
  EXPECT_EQ(messages->MessageStack.size(), 5u);  // one line each, the loss of 0 included
  EXPECT_TRUE(engine::Log::contains("SomethingWrong飞行"));
}

TEST_F(DialogueScriptRewards, TheRankedRateRisesToItsCapAndNamesTheRaiseAskedFor) {
  startWith({});
  // 97 + 5 would be 102, so the rate stops at 100, while the message still names the 5.
  hub->rankedGame.WinRate = 97;
  ScriptNode s = DialogueScript::FromText(
      "<Dialogue><WhenContentEnd "
      "Action=\"TalkEnd\"><R>排位胜率：5</R></WhenContentEnd></Dialogue>");
  // No person is passed, as the single entry changes the hub's rate and not anyone's favour.
  DialogueScript::ApplyRewards(s.node, nullptr);
  EXPECT_EQ(hub->rankedGame.WinRate, 100);
  EXPECT_EQ(messages->MessageStack, std::vector<std::string>{"排位胜率+5%"});
}

// A reader for the tests: shows nothing, accepts the office's ends, takes a cost only when
// the option says "免费".
class TestReader : public ScriptReader {
 public:
  std::vector<std::string> shown;
  std::vector<std::string> options;
  std::string work;
  bool broken = false;

 protected:
  // BecomeLover is a known end but is not in this list, so a script ending with it breaks the
  // walk. Unknown is refused in the same way.
  bool Accepts(ScriptEnd end) const override {
    return end == ScriptEnd::Options || end == ScriptEnd::TalkEnd || end == ScriptEnd::AddWork;
  }
  // Waiting a frame after each sentence makes the walk depend on the runtime's steps. The text is
  // taken by value, so the coroutine keeps its own copy across the wait.
  engine::Sequence ShowContent(std::string content) override {
    shown.push_back(content);
    co_await engine::Wait::frame();
  }
  void ShowOptions(const std::vector<ScriptOption>& o) override {
    // Cleared first, so the list holds only the row shown last.
    options.clear();
    for (const ScriptOption& x : o) options.push_back(x.Label());
  }
  // The test is on an empty cost, not on the option's name: "现金：9" is refused, and an empty
  // Consume is taken.
  bool TakeCost(const ScriptOption& o) override { return o.Consume.empty(); }
  engine::Sequence OnAddWork(std::string w) override {
    work = w;
    co_return;
  }
  void OnWalkBroken() override { broken = true; }
};

class DialogueScriptWalk : public ::testing::Test {
 protected:
  engine::Runtime rt;
  TestReader* reader = nullptr;
  void SetUp() override {
    engine::Log::setQuiet(true);
    rt.scenes().registerScene("s", [](engine::Scene&) {});
    // The scene is loaded before the reader's object is created, since the create call names no
    // scene itself.
    rt.scenes().loadNow("s");
    reader = engine::GameObject::create("Reader")->addComponent<TestReader>();
  }
};

TEST_F(DialogueScriptWalk, OptionsNestAndRefusedCostsKeepWaiting) {
  ScriptNode s = DialogueScript::FromText(
      "<Dialogue><Content>一</Content><WhenContentEnd Action=\"Options\">"
      "<Option OptionName=\"贵\"><Consume>现金：9</Consume><Dialogue><Content>x</Content>"
      "<WhenContentEnd Action=\"TalkEnd\"/></Dialogue></Option>"
      "<Option OptionName=\"免费\"><Consume></Consume><Dialogue><Content>二</Content>"
      "<WhenContentEnd Action=\"Options\"><Option OptionName=\"再\"><Consume/><Dialogue>"
      "<Content>三</Content><WhenContentEnd Action=\"AddWork\"><W>搬桌子</W></WhenContentEnd>"
      "</Dialogue></Option></WhenContentEnd></Dialogue></Option>"
      "</WhenContentEnd></Dialogue>");
  reader->Play(s);
  rt.steps(3);
  EXPECT_EQ(reader->options, (std::vector<std::string>{"贵现金：9", "免费"}));
  reader->Choose(0);  // refused: still waiting
  rt.steps(3);
  // A refused cost leaves the reader on the same row, ready for another choice.
  EXPECT_TRUE(reader->WaitingForChoice());
  reader->Choose(7);  // no such option
  rt.steps(3);
  // This choice is still taken, so the index 7 before it neither ended the walk nor used up the
  // row.
  reader->Choose(1);
  rt.steps(3);
  // The index now counts within the nested row, where 0 is "再".
  reader->Choose(0);
  rt.steps(5);
  // The "x" of the refused option is absent, so its dialogue was never entered.
  EXPECT_EQ(reader->shown, (std::vector<std::string>{"一", "二", "三"}));
  EXPECT_EQ(reader->work, "搬桌子");
  EXPECT_FALSE(reader->Walking());
  EXPECT_FALSE(reader->broken);
}

TEST_F(DialogueScriptWalk, EndsTheReaderRefusesOrThatAreEmptyBreakTheWalk) {
  // In order: an end the reader does not accept, an action that is not known, an option row
  // without options, and a dialogue with no end node.
  const char* broken[] = {
      "<Dialogue><Content>a</Content><WhenContentEnd Action=\"BecomeLover\"/></Dialogue>",
      "<Dialogue><Content>a</Content><WhenContentEnd Action=\"Dance\"/></Dialogue>",
      "<Dialogue><Content>a</Content><WhenContentEnd Action=\"Options\"/></Dialogue>",
      "<Dialogue><Content>a</Content></Dialogue>"};
  for (const char* text : broken) {
    // One reader plays all four scripts, so the flag is reset and each script has to set it anew.
    reader->broken = false;
    engine::Log::startCapture();
    reader->Play(DialogueScript::FromText(text));
    rt.steps(4);
    EXPECT_TRUE(reader->broken) << text;
    EXPECT_FALSE(reader->Walking()) << text;
    EXPECT_TRUE(engine::Log::contains("SomethingWrong")) << text;
    engine::Log::stopCapture();
  }
}

}  // namespace
}  // namespace game::testing
