// The chat as a player meets it: in the real game, a new game's first message from the mother
// read and answered on the phone at the desk, her transfer and the reward of the answer, a day
// ended, the next day's messages read, and Continue; and in every world, the new game's first
// messages played to their end in the chat app.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/people_world.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "engine/ui/Button.h"
#include "phone/ChattingContent.h"
#include "phone/ChattingDirector.h"
#include "phone/WeChatApp.h"
#include "phone/WeChatInputArea.h"
#include "phone/WeChatRows.h"
#include "studies/DialogueScript.h"
#include "support/PlayCampus.h"
#include "support/TempDataFolder.h"

namespace game::testing {
namespace {

std::string NewGame() {
  std::string s = "frames 240\nclick 新的开始\nframes 60\nclick 开始入学\nframes 200\n";
  for (int i = 0; i < 6; ++i) s += "tap 640 660\nframes 60\n";
  return s +
         "frames 60\ntap 640 660\nframes 10\n"
         "click 电脑\nframes 40\nclick 选课系统\nframes 30\nclick 关闭\nframes 30\n";
}

TEST(ChatWalkthrough, TheMothersFirstMessageIsReadAnsweredAndRewardedBeforeTheDayBegins) {
  testing_support::TempDataFolder folder{false};
  const std::string dir = folder.path().string();
  testing_support::PlayResult first = testing_support::playCampus(
      NewGame() +
          // Unread, the desk holds the day back.
          "click 离开书桌\nframes 60\nexpect-text * 还有未读的消息呢，先一一回复了再做这个。\n"
          "expect-active MyTablePanel\ntap 640 660\nframes 10\n"
          "tap 640 660\nframes 30\ntap 640 660\nframes 30\nclick 手机\nframes 60\nexpect-active HasNewMessage\nclick WechatIcon\nframes 40\n"
          "expect-active MessageIsNotCheckedImage\nexpect-text Sketch 皮皮，到。。。\n"
          "click 妈妈\nframes 400\n"
          "expect-text * 已收钱300\nexpect-text MoneyDisplay 400\n"
          "click 点击回复。。。\nframes 10\nclick 放心吧妈，一切都好！\nframes 200\n"
          "expect-text * 放心吧妈，一切都好！\nexpect-text Ccontent 心情 +5\n"
          "click ReturnButton\nframes 40\nexpect-inactive MessageIsNotCheckedImage\n"
          "click CloseApp\nframes 30\nexpect-inactive HasNewMessage\n"
          "click PullBackButton\nframes 60\nclick 离开书桌\nframes 60\nexpect-text PlaceName 宿舍\n"
          "click MyBed\nframes 240\nclick MyBed\nframes 40\nclick 睡觉\nframes 60\n"
          "tap 640 660\nframes 120\nexpect-text DayText Day2\n" +
          testing_support::readChats() + "click 离开书桌\nframes 60\nexpect-text PlaceName 宿舍\n",
      dir);
  ASSERT_EQ(first.exitCode, 0) << first.output;

  // Continue: the contacts are back, and today's messages are drawn anew.
  testing_support::PlayResult again = testing_support::playCampus(
      "frames 240\nclick 继续游戏\nframes 240\ntap 640 660\nframes 60\n"
      "expect-text DayText Day2\nexpect-text MoneyDisplay 400\n"
      "tap 640 660\nframes 30\ntap 640 660\nframes 30\nclick 手机\nframes 60\nclick WechatIcon\nframes 40\nclick 联系人\nframes 10\n"
      "expect-text CharacterName 妈妈\nexpect-text * 好感度:\n",
      dir);
  EXPECT_EQ(again.exitCode, 0) << again.output;
}

// Each world's new game with its own contacts and its content.
class ChatInEveryWorld : public PeopleWorld,
                         public ::testing::WithParamInterface<MainCharacterName> {};

TEST_P(ChatInEveryWorld, TheFirstMessagesComeAndPlayToTheirEnd) {
  startNewGame(GetParam());
  engine::Log::startCapture();
  ContactList& contacts = hub->contacts;
  // The starting friend's special message, then the mother's first-day one; in the third
  // world the head teacher's welcome after them.
  const std::vector<std::string> sendersOf[] = {
      {"妈妈"}, {"小芸", "妈妈"}, {"闺蜜", "妈妈", "班主任"}};
  std::vector<std::string> senders;
  for (const WeChatMessage& m : contacts.MessagesToday)
    senders.push_back(WeChatConversation::SenderOf(m));
  EXPECT_EQ(senders, sendersOf[static_cast<int>(GetParam())]);
  for (const WeChatMessage& m : contacts.MessagesToday) {
    EXPECT_FALSE(m.ChatMessageIsCheck) << WeChatConversation::SenderOf(m);
    if (WeChatConversation::SenderOf(m) == "妈妈")
      EXPECT_EQ(engine::xml::attr(m.ChattingXmlText, "DiaogueName"), "游戏开始");
  }

  // Each played through the app, always taking the first reply, to its rewards.
  auto* app = buildWeChatApp(canvas)->getComponent<WeChatApp>();
  ChattingDirector* director = app->chattingDirector.get();
  rt.step();
  for (size_t i = 0; i < contacts.MessagesToday.size(); ++i) {
    SCOPED_TRACE(senders[i]);
    messages->MessageStack.clear();
    app->SwichToChattingBox(&contacts.MessagesToday[i]);
    stepSeconds(0.5f);  // the chat slides in
    for (int step = 0; step < 40 && director->LivePlaying(); ++step) {
      stepSeconds(1);
      if (director->WaitingForChoice()) {
        director->weChatInputArea->OpenOptions();
        director->weChatInputArea->OptionButtons().front()->click();
      }
    }
    EXPECT_FALSE(director->LivePlaying());
    EXPECT_TRUE(director->ReturnButton->interactable);
    const std::vector<std::string> rows = director->chattingContent->RowTexts();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                            [](const std::string& r) { return r.starts_with("RewardContent:"); }));
    app->SwichToMailList();
    stepSeconds(1);
  }
  EXPECT_FALSE(hub->CheckUnreadMessage());
  EXPECT_FALSE(engine::Log::contains("SomethingWrong"));
}

INSTANTIATE_TEST_SUITE_P(Worlds, ChatInEveryWorld,
                         ::testing::Values(MainCharacterName::Pipi, MainCharacterName::Xiaohu,
                                           MainCharacterName::Feifei));

}  // namespace
}  // namespace game::testing
