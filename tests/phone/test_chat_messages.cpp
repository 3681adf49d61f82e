// The contacts' daily chat messages: who sends what on which day, with a fixed random source;
// the contact list's order and its guards; what is remembered, when, and across a save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/people_world.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "phone/ContactList.h"
#include "studies/DialogueScript.h"

namespace game::testing {
namespace {

// Two contacts and the mother: 阿明 sends by his rate, 小美 can confess.
constexpr const char* kChats = R"(<WeChatDialogueSetting>
<MainCharacter Name="菲菲"><Dialogues CharacterName="妈妈">
  <Dialogue DiaogueName="游戏开始" CharacterName="妈妈"><Content>开学啦</Content><WhenContentEnd Action="TalkEnd"/></Dialogue>
  <Dialogue DiaogueName="成绩好新学期开始" CharacterName="妈妈"><Content>考得好</Content><WhenContentEnd Action="TalkEnd"/></Dialogue>
  <Dialogue DiaogueName="成绩一般新学期开始" CharacterName="妈妈"><Content>还行</Content><WhenContentEnd Action="TalkEnd"/></Dialogue>
  <Dialogue DiaogueName="成绩差新学期开始" CharacterName="妈妈"><Content>加油</Content><WhenContentEnd Action="TalkEnd"/></Dialogue>
  <Dialogue DiaogueName="日常" CharacterName="妈妈"><Content>吃了吗</Content><WhenContentEnd Action="TalkEnd"/></Dialogue>
  <Dialogue DiaogueName="最后一年" CharacterName="妈妈"><Content>快毕业了</Content><WhenContentEnd Action="TalkEnd"/></Dialogue>
</Dialogues>
<Dialogues CharacterName="阿明">
  <Dialogue DiaogueName="特殊" IsOnlySendOnce="True" CharacterName="阿明"><Content>认识一下</Content><WhenContentEnd Action="TalkEnd"/></Dialogue>
  <Dialogue DiaogueName="学期开始" CharacterName="阿明"><Content>开学了</Content><WhenContentEnd Action="TalkEnd"/></Dialogue>
  <Dialogue DiaogueName="日常" IsOnlySendOnce="True" CharacterName="阿明"><Content>打球去</Content><WhenContentEnd Action="TalkEnd"/></Dialogue>
  <Dialogue DiaogueName="临近考试" CharacterName="阿明"><Content>复习了吗</Content><WhenContentEnd Action="TalkEnd"/></Dialogue>
  <Dialogue DiaogueName="最后一年" CharacterName="阿明"><Content>毕业去哪</Content><WhenContentEnd Action="TalkEnd"/></Dialogue>
  <Dialogue DiaogueName="表白被拒" CharacterName="阿明"><Content>从不发送</Content><WhenContentEnd Action="TalkEnd"/></Dialogue>
</Dialogues>
<Dialogues CharacterName="小美">
  <Dialogue DiaogueName="日常" CharacterName="小美"><Content>在吗</Content><WhenContentEnd Action="TalkEnd"/></Dialogue>
  <Dialogue DiaogueName="恋人" IsOnlySendOnce="True" CharacterName="小美"><Content>我喜欢你</Content><WhenContentEnd Action="BecomeLover"/></Dialogue>
</Dialogues>
<Dialogues CharacterName="小丽">
  <Dialogue DiaogueName="恋人" IsOnlySendOnce="True" CharacterName="小丽"><Content>我也喜欢你</Content><WhenContentEnd Action="BecomeLover"/></Dialogue>
</Dialogues></MainCharacter></WeChatDialogueSetting>)";

class ChatMessages : public PeopleWorld {
 protected:
  ContactList& contacts() { return hub->contacts; }
  float draw = 0.5f;  // every uniform draw
  void SetUpContacts(MainCharacterName world = MainCharacterName::Feifei) {
    Character amin = person("阿明", 30);
    amin.characterInitials = CharacterInitials::M;
    amin.SendMessageRate = 0.3f;
    Character mei = person("小美", 80, CharacterSex::Male, true);
    mei.characterInitials = CharacterInitials::X;
    mei.confessionCharmRequire = 20;
    mei.SendMessageRate = 0;
    Character li = person("小丽", 80, CharacterSex::Male, true);
    li.characterInitials = CharacterInitials::X;
    li.confessionCharmRequire = 0;  // met by any charm: no division by it
    Character mum = person("妈妈", 50);
    mum.characterInitials = CharacterInitials::M;
    mum.SendMessageRate = 0.2f;
    startWith({amin, mei, li, mum}, world);
    contacts().UseDocument(DialogueScript::Parse(kChats, "chats"), MainCharacterName::Feifei);
    contacts().Uniform = [this] { return draw; };
    contacts().Index = [](int) { return 0; };
    contacts().LoadMailList({"阿明", "小美"});
  }
  std::vector<std::string> Sent(const ChatDay& day) {
    contacts().ClearTodayMessages();
    contacts().WeChatMessageDayPass(day);
    std::vector<std::string> out;
    for (const WeChatMessage& m : contacts().MessagesToday)
      out.push_back(DialogueScript::Content(m.ChattingXmlText));
    return out;
  }
  static ChatDay Day(int day, SchoolYear year = SchoolYear::第二学年, int ranking = 0) {
    ChatDay d;
    d.world = MainCharacterName::Feifei;
    d.year = year;
    d.day = day;
    d.ranking = ranking;
    d.hasLover = true;  // no confession rolls unless a case says so
    return d;
  }
};

TEST_F(ChatMessages, WhoSendsWhatByTheDay) {
  SetUpContacts();
  struct Case {
    const char* what;
    ChatDay day;
    float draw;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      // The game's first day: every contact whatever its rate; the mother her fixed message.
      {"first day", Day(1, SchoolYear::第一学年), 0.99f, {"开学啦", "认识一下"}},
      {"a later year's first day, bad grades", Day(1), 0.99f, {"加油"}},
      {"ranking 2", Day(1, SchoolYear::第二学年, 2), 0.99f, {"还行"}},
      {"ranking 4", Day(1, SchoolYear::第二学年, 4), 0.99f, {"考得好"}},
      // Day 1 of a later year: the mother answers no after her message; 阿明 by his rate.
      {"first day, rate met", Day(1), 0.3f, {"加油", "开学了"}},
      {"days 2 and 3", Day(3), 0.2f, {"吃了吗", "开学了"}},
      {"days 4 to 6", Day(5), 0.25f, {"打球去"}},
      {"days 7 on", Day(8), 0.3f, {"复习了吗"}},
      {"the last year", Day(5, SchoolYear::第四学年), 0.1f, {"快毕业了", "毕业去哪"}},
      {"above every rate", Day(5), 0.31f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    draw = c.draw;
    EXPECT_EQ(Sent(c.day), c.sent);
  }
}

TEST_F(ChatMessages, SendOnceIsRememberedWhenPlayedAndNeverComesAgain) {
  SetUpContacts();
  draw = 0;
  EXPECT_EQ(Sent(Day(5)), (std::vector<std::string>{"吃了吗", "打球去", "在吗"}));
  // Drawn but not yet played: a load on the same day may bring it again.
  EXPECT_TRUE(contacts().ReceivedMessagesFirstSentence.empty());
  EXPECT_EQ(contacts().MessagesToday[1].SendOnceText, "打球去");
  contacts().RecordPlayed(contacts().MessagesToday[1]);
  EXPECT_EQ(contacts().ReceivedMessagesFirstSentence, std::vector<std::string>{"打球去"});
  // Every script of today's kind played once already: the roll says yes, nothing comes.
  EXPECT_EQ(Sent(Day(5)), (std::vector<std::string>{"吃了吗", "在吗"}));
  // A name read and never sent: 表白被拒 goes to no list.
  const auto& g = *contacts().CharacterWeChatMessageCommandList[1];
  EXPECT_EQ(g.characterName, "阿明");
  EXPECT_EQ(g.日常MessageList.size(), 1u);
  EXPECT_TRUE(g.恋人MessageList.empty());
}

TEST_F(ChatMessages, TheThirdWorldsConfessionRoll) {
  SetUpContacts();
  contacts().MailListAdd("小丽");
  ChatDay d = Day(5);
  d.hasLover = false;
  d.displayCharm = 30;  // against 小美's 20: p = 1
  draw = 0.5f;          // below p + 0.1, above every rate
  // One confession a day pass, though both 小美 and 小丽 pass the roll.
  EXPECT_EQ(Sent(d), std::vector<std::string>{"我喜欢你"});
  EXPECT_EQ(contacts().MessagesToday[0].ConfessionOf, "小美");
  EXPECT_TRUE(contacts().CharacterThatHaveCompress.empty());  // recorded when played
  contacts().RecordPlayed(contacts().MessagesToday[0]);
  EXPECT_EQ(contacts().CharacterThatHaveCompress, std::vector<std::string>{"小美"});
  // 小美 never rolls again; 小丽's requirement of 0 is met without dividing by it.
  EXPECT_EQ(Sent(d), std::vector<std::string>{"我也喜欢你"});
  // Favour below 75, too little charm, or a lover: no roll succeeds.
  the("小丽").relationshipAndFavorite.favoriteDegree = 74;
  EXPECT_TRUE(Sent(d).empty());
  the("小丽").relationshipAndFavorite.favoriteDegree = 80;
  d.hasLover = true;
  EXPECT_TRUE(Sent(d).empty());
}

TEST_F(ChatMessages, TheListKeepsItsOrderByInitialsAndRefusesWhatItCannotHold) {
  SetUpContacts();
  // M: 阿明 then 妈妈 (the mother first, 阿明 added after: equal initials keep their order), X.
  EXPECT_EQ(contacts().MailListNames, (std::vector<std::string>{"妈妈", "阿明", "小美"}));
  Character zed = person("阿泽", 30);
  zed.characterInitials = CharacterInitials::A;
  characters->CharacterList.push_back(zed);  // a person met later in the run
  contacts().MailListAdd("阿泽");
  contacts().MailListAdd("阿明");    // already a contact
  contacts().MailListAdd("陌生人");  // nobody of this world
  EXPECT_EQ(contacts().MailListNames, (std::vector<std::string>{"阿泽", "妈妈", "阿明", "小美"}));
  EXPECT_EQ(contacts().CharacterWeChatMessageCommandList.size(), 4u);  // mother, 阿明, 小美, 阿泽
  EXPECT_TRUE(engine::Log::contains("陌生人"));
  // A contact without scripts never sends; one the card confesses to has a lover conversation.
  EXPECT_TRUE(engine::Log::contains("SomethingWrong: no chat scripts for 阿泽"));
  EXPECT_TRUE(contacts().GetComfessionMessage("小美"));
  EXPECT_FALSE(contacts().GetComfessionMessage("阿明"));
  EXPECT_FALSE(contacts().GetComfessionMessage("陌生人"));
}

TEST_F(ChatMessages, ContactsAndMemoriesSurviveTheSaveAndTodaysMessagesAreDrawnAnew) {
  SetUpContacts();
  contacts().ReceivedMessagesFirstSentence = {"打球去"};
  contacts().CharacterThatHaveCompress = {"小美"};
  ASSERT_TRUE(hub->SaveDate());
  contacts().LoadMailList({});
  contacts().ReceivedMessagesFirstSentence.clear();
  contacts().CharacterThatHaveCompress.clear();
  // A saved contact the world no longer has is skipped.
  characters->CharacterList.erase(characters->CharacterList.begin() + 1);  // 小美
  hub->LoadGame();
  EXPECT_EQ(contacts().MailListNames, (std::vector<std::string>{"妈妈", "阿明"}));
  EXPECT_EQ(contacts().ReceivedMessagesFirstSentence, std::vector<std::string>{"打球去"});
  EXPECT_EQ(contacts().CharacterThatHaveCompress, std::vector<std::string>{"小美"});
  // The scripts of today's messages outlive whoever asked for them.
  for (const WeChatMessage& m : contacts().MessagesToday) {
    EXPECT_TRUE(m.Document);
    EXPECT_FALSE(DialogueScript::Content(m.ChattingXmlText).empty());
  }
}

}  // namespace
}  // namespace game::testing
