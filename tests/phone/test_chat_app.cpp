// The chat app: a conversation played through the frames (bubbles, a transfer, replies with
// their costs, the rewards at its end), its replay, leaving in the middle, the list's rows and
// the contact cards with the confession.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/people_world.h"
#include "core/calendar/Timer.h"
#include "core/interface/MyCourseTaskBar.h"
#include "core/interface/UIAnimation.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "phone/ChattingContent.h"
#include "phone/ChattingDirector.h"
#include "phone/ContactList.h"
#include "phone/WeChatApp.h"
#include "phone/WeChatInputArea.h"
#include "phone/WeChatRows.h"
#include "studies/DialogueScript.h"

namespace game::testing {
namespace {

// Plays conversations through a chat app built on a test canvas, moving time with stepSeconds and
// comparing rows, money, action points and bonds. A script goes to hub->contacts and becomes
// MessagesToday[0]; the app lists it, and a click on its row hands it to the director, whose rows
// are read back as "kind:text" strings. The message keeps the state that outlives the window: its
// transcript, its read mark and the point where it waits for a reply. In this script the first
// reply costs action points and cash and the second is free, so both the refused and the accepted
// choice can be tried.
constexpr const char* kTalk = R"(<Dialogue CharacterName="小芳">
<Content>你好；$转账：200$；$主角：谢谢$；$约会：看电影$；$飞：1$</Content>
<WhenContentEnd Action="Options">
  <Option OptionName="请你吃饭"><Consume>行动力：30；现金：100</Consume><Dialogue><Content>好呀</Content>
    <WhenContentEnd Action="TalkEnd"><R>好感度：5</R><R>心情：-3</R></WhenContentEnd></Dialogue></Option>
  <Option OptionName="下次吧"><Consume></Consume><Dialogue><Content>那好吧；$转账：50$</Content>
    <WhenContentEnd Action="TalkEnd"><R>心情：2</R><R>健康：-5</R><R>智商：1</R></WhenContentEnd></Dialogue></Option>
</WhenContentEnd></Dialogue>)";

// app and director point into the window made last. A test that destroys the window has to build
// another and set both again before it uses the helpers.
class ChatApp : public PeopleWorld {
 protected:
  WeChatApp* app = nullptr;
  ChattingDirector* director = nullptr;
  ScriptNode talk;

  // Sets up the people first, then the message, then the app, so the list already holds the
  // conversation when it is first shown.
  void Open(MainCharacterName world = MainCharacterName::Pipi) {
    Character fang = person("小芳", 30, CharacterSex::Female, true);
    // The base of the charm worked out on the contact card, where favour above 75 lowers it.
    fang.confessionCharmRequire = 40;
    startWith({fang, person("妈妈", 50)}, world);
    openCourseSelection();
    talk = DialogueScript::FromText(kTalk);
    // Leaves kTalk as the only message of the day; message() and openFirstRow() both count on it
    // being at index 0.
    hub->contacts.MessagesToday.clear();
    hub->contacts.SendWeChatMessage(talk);
    app = buildWeChatApp(canvas)->getComponent<WeChatApp>();
    director = app->chattingDirector.get();
    rt.step();
  }
  WeChatMessage& message() { return hub->contacts.MessagesToday[0]; }
  std::vector<std::string> rows() { return director->chattingContent->RowTexts(); }
  // The ASSERT also guards items[0] against an empty list.
  void openFirstRow() {
    ASSERT_EQ(app->Content->items.size(), 1u);
    app->Content->items[0]->getComponent<engine::ui::Button>()->click();
  }
  // i counts from 0 in the script's order: 0 is 请你吃饭, which costs something, and 1 is 下次吧, which
  // is free.
  void choose(size_t i) {
    director->weChatInputArea->OpenOptions();
    director->weChatInputArea->OptionButtons().at(i)->click();
  }
};

TEST_F(ChatApp, AConversationPlaysLiveOnceAndReplaysFromItsTranscript) {
  Open();
  const int money = player->GetMoney();
  openFirstRow();
  stepSeconds(0.5f);  // the chat slides in, then the play begins
  EXPECT_TRUE(message().ChatMessageIsCheck);
  EXPECT_EQ(rows(), std::vector<std::string>{"Bubble:你好"});
  // The way back stays shut while the talk plays live and opens at its end.
  EXPECT_FALSE(director->ReturnButton->interactable);
  stepSeconds(1.0f);  // the transfer's row, then its pause, then the money
  EXPECT_EQ(rows().back(), "TransferMoneyMessage:已收钱200");
  stepSeconds(0.5f);
  EXPECT_EQ(player->GetMoney(), money + 200);
  stepSeconds(5);  // the protagonist's bubble, the date's cover, the unknown command passed over
  EXPECT_EQ(rows(), (std::vector<std::string>{"Bubble:你好", "TransferMoneyMessage:已收钱200",
                                              "MyBubble:谢谢", "TimeSkip:一段时间后"}));
  // An unknown command leaves a log line and no row, and the talk still reaches its replies.
  EXPECT_TRUE(engine::Log::contains("SomethingWrong: the chat command \"$飞：1$\""));
  // The replies: too little money for the first, so nothing is spent and it stays offered.
  ASSERT_EQ(director->weChatInputArea->OptionButtons().size(), 2u);
  // Leaves exactly 99, one short of the 100 the first reply costs.
  player->SpendMoney(player->GetMoney() - 99);
  const int points = timer->GetActionPoint();
  choose(0);
  stepSeconds(1);
  // The 30 action points could have been paid, so their staying put shows that one unaffordable
  // cost blocks the others too.
  EXPECT_EQ(timer->GetActionPoint(), points);
  EXPECT_EQ(player->GetMoney(), 99);
  EXPECT_TRUE(director->WaitingForChoice());
  choose(1);
  stepSeconds(4);
  // 99 left, nothing for the free reply, and 50 from the transfer that follows it.
  EXPECT_EQ(player->GetMoney(), 149);
  // Three gain lines, three reward rows; the way back is open.
  const std::vector<std::string> r = rows();
  ASSERT_GE(r.size(), 3u);
  // One row for each <R> of the chosen branch, the negative 健康：-5 included.
  EXPECT_EQ(std::count_if(r.begin(), r.end(),
                          [](const std::string& s) { return s.starts_with("RewardContent:"); }),
            3);
  EXPECT_TRUE(director->ReturnButton->interactable);
  // The chosen reply is written into the transcript as a $主角：…$ command, which is how the replay
  // gets its MyBubble row. The refused reply left no trace.
  EXPECT_EQ(message().ChatMessageContent,
            "你好；$转账：200$；$主角：谢谢$；$约会：看电影$；$飞：1$；$主角：下次吧$；那好吧；$"
            "转账：50$");

  // Back to the list and in again: the transcript at once, no money, the way back open.
  director->ReturnButton->click();
  stepSeconds(1);
  openFirstRow();
  rt.step();
  // One frame is enough here, where the live play took seconds. The reward rows are not part of
  // the transcript and so do not come back.
  EXPECT_EQ(rows(),
            (std::vector<std::string>{"Bubble:你好", "TransferMoneyMessage:已收钱200",
                                      "MyBubble:谢谢", "TimeSkip:一段时间后", "MyBubble:下次吧",
                                      "Bubble:那好吧", "TransferMoneyMessage:已收钱50"}));
  // Long enough for a transfer to pay out if the replay had started one; the balance must still be
  // 149.
  stepSeconds(2);
  EXPECT_EQ(player->GetMoney(), 149);
  EXPECT_TRUE(director->ReturnButton->interactable);
}

// Destroying the window settles what is still owed: the remaining sentences up to the next choice,
// or up to the end with its rewards.
TEST_F(ChatApp, LeavingInTheMiddleLosesNothing) {
  Open();
  const int money = player->GetMoney();
  const float wisdom = player->playerPropertise.GetWisdom();
  openFirstRow();
  // Only 你好 has been shown by now, so the 200 has not been paid yet.
  stepSeconds(0.5f);
  app->gameObject().destroy();  // the phone put away before the transfer came
  rt.step();
  EXPECT_EQ(player->GetMoney(), money + 200);
  // The talk stopped at its replies, and the message remembers that place for the next opening.
  ASSERT_TRUE(message().WaitingAt);
  // Opened again, the transcript and then the replies once more.
  app = buildWeChatApp(canvas)->getComponent<WeChatApp>();
  // The old director went with the destroyed window.
  director = app->chattingDirector.get();
  rt.step();
  openFirstRow();
  stepSeconds(2);
  EXPECT_EQ(director->weChatInputArea->OptionButtons().size(), 2u);
  choose(1);
  stepSeconds(0.3f);
  app->gameObject().destroy();  // between the reply and what it leads to
  rt.step();
  // 200 from the first part and 50 from the reply's branch. The replayed transcript in between
  // paid nothing, otherwise this would be 450.
  EXPECT_EQ(player->GetMoney(), money + 250);
  // With the end reached there is no choice left to come back to.
  EXPECT_FALSE(message().WaitingAt);
  EXPECT_FLOAT_EQ(player->playerPropertise.GetWisdom(), wisdom + 1);  // its end's rewards
}

TEST(ChatSentences, CommandsAndPlainSentences) {
  struct Case {
    const char* sentence;
    const char* command;
    const char* argument;
  };
  // A plain sentence gives an empty command and a command without a colon an empty argument. An
  // opening $ without a closing one reads as "?", and a single $ does not count as both.
  const Case cases[] = {{"你好", "", ""},
                        {"$转账：300$", "转账", "300"},
                        {"$主角：好的$", "主角", "好的"},
                        {"$表白提醒：他在等你$", "表白提醒", "他在等你"},
                        {"$小胡$", "小胡", ""},
                        {"$转账：30", "?", ""},
                        {"$", "?", ""}};
  for (const Case& c : cases) {
    const ChatSentence s = ChattingDirector::ReadSentence(c.sentence);
    EXPECT_EQ(s.command, c.command) << c.sentence;
    EXPECT_EQ(s.argument, c.argument) << c.sentence;
  }
  // The list's sketch: the first sentence, cut after four characters when longer than five.
  EXPECT_EQ(WeChatConversation::SketchOf("你好；再见"), "你好");
  // Exactly five characters stay whole; the next case has six and keeps four before the dots. The
  // count is of characters, not of UTF-8 bytes, of which each of these takes three.
  EXPECT_EQ(WeChatConversation::SketchOf("一二三四五；六"), "一二三四五");
  EXPECT_EQ(WeChatConversation::SketchOf("一二三四五六"), "一二三四。。。");
}

TEST_F(ChatApp, ReplyCostsAreCheckedWholeBeforeAnyIsCharged) {
  Open();
  struct Case {
    const char* consume;
    int money;
    bool taken;
    int pointsAfter, moneyAfter;
  };
  const int points = timer->GetActionPoint();
  // A cost equal to the money at hand can be paid, leaving 0. An amount that is not a number costs
  // nothing and does not block the reply.
  const Case cases[] = {
      {"", 50, true, points, 50},
      {"行动力：30；现金：100", 50, false, points, 50},
      {"行动力：30；现金：100", 150, true, points - 30, 50},
      {"现金：10", 10, true, points, 0},
      {"魔法：3；现金：5", 10, true, points, 5},  // the unknown key logged, costs nothing
      {"现金：很多", 10, true, points, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.consume);
    // Points and money are set afresh for every case, since the third one spends 30 points and
    // would shift those after it.
    timer->SetActionPoint(points);
    player->SpendMoney(player->GetMoney());
    player->GainMoney(c.money);
    EXPECT_EQ(WeChatInputArea::CheckConsume(c.consume), c.taken);
    EXPECT_EQ(timer->GetActionPoint(), c.pointsAfter);
    EXPECT_EQ(player->GetMoney(), c.moneyAfter);
  }
}

TEST_F(ChatApp, TheContactListAndItsCards) {
  Open();
  characters->CharacterList.push_back(person("阿美", 30));  // A
  characters->CharacterList.push_back(person("阿丽", 30));  // A
  // Taken after the two push_backs, as a growing list may move its elements, and used to the end
  // of the test.
  Character& fang = the("小芳");
  fang.characterInitials = CharacterInitials::C;
  // Written in order of initials, two under A and one under C, so two headers are expected for
  // three people. 小芳 comes last, which card() relies on.
  hub->contacts.MailListNames = {"阿美", "阿丽", "小芳"};
  app->GenerateMailList();
  std::vector<std::string> headers;
  for (const auto& row : app->Content->items)
    if (row->name() == "Initial")
      headers.push_back(row->findDeep("Text")->getComponent<engine::ui::Text>()->text);
  EXPECT_EQ(headers, (std::vector<std::string>{"A", "C"}));

  // Looked up at each use, because GenerateMailList fills the list again and an earlier reference
  // might not be the card on show.
  auto card = [&]() -> Contacts& { return *app->Content->items.back()->getComponent<Contacts>(); };
  EXPECT_FALSE(card().ConfessionButton->gameObject().activeSelf());  // favour below 75
  EXPECT_EQ(card().FavoriteDegree->text, "好感度:30");
  fang.relationshipAndFavorite.favoriteDegree = 85;
  // Refreshed several times: the button's action runs once.
  for (int i = 0; i < 3; ++i) app->GenerateMailList();
  ASSERT_TRUE(card().ConfessionButton->gameObject().activeSelf());
  EXPECT_EQ(card().ConfessionText->text, "告白");
  // Each point of favour above 75 takes one off the 40 set in Open: 85 is ten above, so 30 is
  // left.
  EXPECT_EQ(card().ConfessionRequireText->text, "需魅力：30");  // 40 − 85 + 75
  // With a listener added on every refresh, one click would run the action several times.
  EXPECT_EQ(card().ConfessionButton->onClick.listenerCount(), 1u);
  card().ConfessionButton->click();  // too little charm
  stepSeconds(0.2f);
  EXPECT_TRUE(
      engine::Log::contains(std::string("protagonist says: ") + Contacts::kTooLittleCharmLine));
  EXPECT_TRUE(app->ComfessionObject.empty());

  // Well over the 30 required, so the same click now gets through.
  player->playerPropertise.GainCharm(100);
  app->GenerateMailList();
  card().ConfessionButton->click();
  // The click only notes whom the confession is for; Comfession() carries it out.
  EXPECT_EQ(app->ComfessionObject, "小芳");
  app->Comfession();
  app->Comfession();  // confirmed twice: one lover, one raise of the bond
  stepSeconds(1);
  EXPECT_EQ(characters->CurrentLover, &fang);
  EXPECT_EQ(characters->BecomeFriendStack.size(), 3u);
  app->GenerateMailList();
  EXPECT_EQ(card().ConfessionText->text, "情侣");
  EXPECT_FALSE(card().ConfessionButton->interactable);
}

TEST_F(ChatApp, InTheThirdWorldTheCardOnlySpeaks) {
  Open(MainCharacterName::Feifei);
  the("小芳").relationshipAndFavorite.favoriteDegree = 85;
  hub->contacts.MailListNames = {"小芳"};
  app->world = MainCharacterName::Feifei;
  app->GenerateMailList();
  Contacts& card = *app->Content->items.back()->getComponent<Contacts>();
  EXPECT_EQ(card.ConfessionText->text, "吸引力");
  EXPECT_EQ(card.ConfessionRequireText->text, "低");
  // Far more charm than any requirement here, so the missing confession below cannot be put down
  // to too little of it.
  player->playerPropertise.GainCharm(1000);
  card.ConfessionButton->click();
  stepSeconds(0.2f);
  EXPECT_TRUE(app->ComfessionObject.empty());
  EXPECT_TRUE(characters->IsSingle);
  // A confession that ends in BecomeLover while a lover exists changes nothing.
  characters->ConfessionWith(the("妈妈"));
  // Emptied after the mother became the lover, so that anything found in it later could only come
  // from 小芳's script.
  characters->BecomeFriendStack.clear();
  hub->contacts.MessagesToday.clear();
  hub->contacts.SendWeChatMessage(
      DialogueScript::FromText("<Dialogue CharacterName=\"小芳\"><Content>我喜欢你</Content>"
                               "<WhenContentEnd Action=\"BecomeLover\"/></Dialogue>"));
  // Turns the list from contact cards back to conversations, whose first row is opened next.
  app->GenerateConversation();
  openFirstRow();
  stepSeconds(3);
  EXPECT_EQ(characters->CurrentLover, &the("妈妈"));
  EXPECT_TRUE(characters->BecomeFriendStack.empty());
  // The refused ending still opens the way back, so the player is not held in the chat.
  EXPECT_TRUE(director->ReturnButton->interactable);
}

TEST_F(ChatApp, TheConfessionReminderShowsOnlyWhilePlayedLive) {
  Open(MainCharacterName::Feifei);
  hub->contacts.MessagesToday.clear();
  hub->contacts.SendWeChatMessage(DialogueScript::FromText(
      "<Dialogue "
      "CharacterName=\"小芳\"><Content>有句话想说；$表白提醒：他要告白了$；我喜欢你</Content>"
      "<WhenContentEnd Action=\"BecomeLover\"/></Dialogue>"));
  // The list was filled in Open from kTalk and has to be made again for the new message.
  app->GenerateConversation();
  openFirstRow();
  stepSeconds(2);
  UIAnimation* tips = director->chattingContent->CompressTips.get();
  EXPECT_TRUE(tips->gameObject().activeSelf());
  stepSeconds(2);
  EXPECT_EQ(characters->CurrentLover, &the("小芳"));
  EXPECT_TRUE(director->ReturnButton->interactable);
  // Hidden by hand, so that finding it active after the replay would mean the replay had shown it.
  tips->gameObject().setActive(false);
  director->ReturnButton->click();
  stepSeconds(1);
  engine::Log::startCapture();
  openFirstRow();
  stepSeconds(1);
  EXPECT_FALSE(tips->gameObject().activeSelf());
  EXPECT_EQ(rows(), (std::vector<std::string>{"Bubble:有句话想说", "Bubble:我喜欢你"}));
  // The replay passes over the reminder as a known command: no row and no complaint in the log.
  EXPECT_FALSE(engine::Log::contains("SomethingWrong"));
}

}  // namespace
}  // namespace game::testing
