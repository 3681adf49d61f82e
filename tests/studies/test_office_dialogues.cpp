// The office's talk of the day: the head teacher's message by the career's flags, and the
// colleagues' offers (a greeting on the run's first day whatever their rate, congratulations
// while a promotion is unshown, calls for help otherwise, once-only talks had once, everyday
// chat never).
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/core_world.h"
#include "studies/OfficeDialougeManager.h"
#include "studies/OfficeManager.h"

namespace game::testing {
namespace {

TEST(OfficeHeadTeacher, TheDaysMessageFollowsPromotionAndUrgency) {
  struct Case {
    bool promoted, president, urgentToday, urgentLeft;
    const char* message;
  };
  // A promotion outranks the rest, and then leftover work no longer matters: the second row gives
  // the plain presidential message although urgent work was left. Without a promotion the rank no
  // longer matters, and only today's and yesterday's urgency choose. With no flag raised the name
  // is empty, meaning no message.
  const Case cases[] = {
      {true, true, true, false, "升职学生会长后紧急事件"},
      {true, true, false, true, "升职学生会长"},
      {true, false, true, true, "晋升后紧急事件"},
      {true, false, false, false, "普通升职"},
      {false, true, true, true, "未完成紧急事件后有紧急事件"},
      {false, false, true, false, "平时有紧急事件"},
      {false, false, false, true, "普通未完成紧急事件"},
      {false, true, false, false, ""},
  };
  for (const Case& c : cases) {
    StudentInformation r;
    r.AfterPromoted = c.promoted;
    r.UnionClass = c.president ? StudentUnionClass::会长 : StudentUnionClass::部长;
    r.TodayHasURgent = c.urgentToday;
    r.YestodayUrgentNoFinish = c.urgentLeft;
    // The choice depends on the record alone, so this test needs neither a world nor a dialogue
    // document.
    EXPECT_EQ(OfficeDialougeManager::HeadTeacherMessageName(r), c.message);
  }
}

// Each Content is a single letter, so an offer can be recognised by it. 祝贺 is not marked as
// once-only and may return; 小伟 has no call for help; 班主任 lacks the promotion messages on purpose
// of the tests below, which expect silence there.
constexpr const char* kDialogues = R"(<OfficeDialugesSetting>
  <Character Name="阿成">
    <Dialogue DiaogueName="初见" DiaogueType="打招呼" IsOnlySendOnce="True"><Content>a</Content></Dialogue>
    <Dialogue DiaogueName="求助一" DiaogueType="紧急事件" IsOnlySendOnce="True"><Content>b</Content></Dialogue>
    <Dialogue DiaogueName="求助二" DiaogueType="紧急事件" IsOnlySendOnce="True"><Content>c</Content></Dialogue>
    <Dialogue DiaogueName="祝贺" DiaogueType="祝贺升职"><Content>d</Content></Dialogue>
    <Dialogue DiaogueName="闲聊" DiaogueType="日常"><Content>e</Content></Dialogue>
  </Character>
  <Character Name="小伟">
    <Dialogue DiaogueName="小伟初见" DiaogueType="打招呼" IsOnlySendOnce="True"><Content>f</Content></Dialogue>
    <Dialogue DiaogueName="小伟闲聊" DiaogueType="日常"><Content>g</Content></Dialogue>
  </Character>
  <Character Name="班主任">
    <Dialogue DiaogueName="刚开学" DiaogueType="打招呼"><Content>h</Content></Dialogue>
    <Dialogue DiaogueName="平时有紧急事件" DiaogueType="紧急事件"><Content>i</Content></Dialogue>
  </Character>
</OfficeDialugesSetting>)";

// The talk works on the office's own record: flags a test changes there later affect its next
// choices. The office must therefore outlive it, and being declared first it is destroyed last.
class OfficeDialogues : public CoreWorld {
 protected:
  std::unique_ptr<OfficeManager> office;
  std::unique_ptr<OfficeDialougeManager> talk;
  CharacterManager* people = nullptr;

  void SetUp() override {
    CoreWorld::SetUp();
    people = engine::GameObject::create("CharacterManager")->addComponent<CharacterManager>();
    // Everyone begins with a message rate of 0, so an offer made without SetRate has to come from
    // a rule that ignores the rate.
    for (const char* name : {"阿成", "小伟", "班主任"})
      people->CharacterList.emplace_back(name, CharacterSex::Male, 0, CharacterType::学长,
                                         CharacterInitials{}, false, 0, 0.0f, std::nullopt,
                                         std::nullopt);
    rt.step();
  }
  // The office on the current day, with the test's document.
  void Build() {
    office = std::make_unique<OfficeManager>(StudentInformation{});
    auto doc = std::make_shared<pugi::xml_document>();
    ASSERT_TRUE(doc->load_string(kDialogues));
    // The constructor already sends the head teacher's message for the current day, so a test must
    // set the timer and the school year before calling Build.
    talk = std::make_unique<OfficeDialougeManager>(office->studentInformation, *office, doc);
  }
  // Gives each offer as "person:content", such as 阿成:a, and empties the list, so every call
  // reports what was offered since the last one.
  std::vector<std::string> Offered() {
    std::vector<std::string> out;
    for (const DisplayDialogueInfo& d : office->studentInformation.TodayDialogueList)
      out.push_back(d.charaterName + ":" + d.node.child_value("Content"));
    office->studentInformation.TodayDialogueList.clear();
    return out;
  }
  void SetRate(const char* name, float rate) { people->GetCharacter(name)->SendMessageRate = rate; }
};

TEST_F(OfficeDialogues, TheFirstDayGreetsOnceAndSendsTheFirstMessage) {
  timer->SetDay(1);
  gameManager->CurrentSchoolYear = SchoolYear::第一学年;
  Build();
  // Checked before 初始化 runs: this message comes from construction, while the colleagues' offers
  // come from the call below.
  EXPECT_EQ(talk->班主任Dialogue->SentMessages, (std::vector<std::string>{"刚开学"}));
  talk->初始化();
  EXPECT_EQ(Offered(), (std::vector<std::string>{"阿成:a", "小伟:f"})) << "whatever their rate";
  // Once-only talks are remembered by their dialogue name in the career record, and that list is
  // what keeps them from being offered again.
  EXPECT_EQ(office->studentInformation.UnrepeatDialogueList,
            (std::vector<std::string>{"初见", "小伟初见"}));
  // Had once: the greeting is not offered again, even on a first day.
  talk->初始化();
  EXPECT_TRUE(Offered().empty());
}

TEST_F(OfficeDialogues, CallsForHelpComeByRateOnceEachAndEverydayChatNever) {
  timer->SetDay(3);
  gameManager->CurrentSchoolYear = SchoolYear::第二学年;
  Build();
  // It is not the run's first day and the new record has no flag raised, so there is no message to
  // send.
  EXPECT_TRUE(talk->班主任Dialogue->SentMessages.empty());
  talk->初始化();
  EXPECT_TRUE(Offered().empty()) << "a rate of 0 offers nothing after the first day";

  // At a rate of 1 the offer no longer depends on chance; what remains random is which call comes
  // first.
  SetRate("阿成", 1);
  SetRate("小伟", 1);
  std::vector<std::string> asked;
  // Three days for two calls: the extra day shows that nothing is offered once both are used up.
  // The list is emptied each day, so the limit cannot come from a talk still waiting in it.
  for (int day = 0; day < 3; ++day) {
    talk->DayGone();
    for (const std::string& o : Offered()) asked.push_back(o);
  }
  // Both calls for help once each, in some order; 小伟 has none, and never his everyday chat.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_NE(asked[0], asked[1]);
  for (const std::string& o : asked) EXPECT_TRUE(o == "阿成:b" || o == "阿成:c") << o;

  // A promotion not yet shown: congratulations, again on every day, and the head teacher's
  // message of it (his section lacks it, so nothing is sent).
  office->studentInformation.AfterPromoted = true;
  // The talk's DayGone neither clears the promotion flag nor empties the day's list, so two calls
  // leave two congratulations side by side.
  talk->DayGone();
  talk->DayGone();
  EXPECT_EQ(Offered(), (std::vector<std::string>{"阿成:d", "阿成:d"}));
  EXPECT_TRUE(talk->班主任Dialogue->SentMessages.empty());

  office->studentInformation.AfterPromoted = false;
  office->studentInformation.TodayHasURgent = true;
  talk->Send班主任Message();
  // The whole list is compared, so this also confirms that none of the earlier days sent a
  // message.
  EXPECT_EQ(talk->班主任Dialogue->SentMessages, (std::vector<std::string>{"平时有紧急事件"}));
}

TEST_F(OfficeDialogues, AMissingSectionIsLoggedAndThatPersonStaysSilent) {
  timer->SetDay(1);
  gameManager->CurrentSchoolYear = SchoolYear::第一学年;
  office = std::make_unique<OfficeManager>(StudentInformation{});
  auto doc = std::make_shared<pugi::xml_document>();
  ASSERT_TRUE(
      doc->load_string("<OfficeDialugesSetting><Character Name='阿成'>"
                       "<Dialogue DiaogueName='初见' DiaogueType='打招呼'>"
                       "<Content>a</Content></Dialogue></Character>"
                       "</OfficeDialugesSetting>"));
  engine::Log::startCapture();
  // Neither 小伟 nor 班主任 has a section here. Construction must log that and carry on, and on a first
  // day the head teacher would otherwise have had a message to send.
  talk = std::make_unique<OfficeDialougeManager>(office->studentInformation, *office, doc);
  EXPECT_TRUE(engine::Log::contains("SomethingWrong"));
  EXPECT_TRUE(talk->班主任Dialogue->SentMessages.empty());
  talk->初始化();
  // 阿成's greeting still arrives: a missing section silences its own person and not the others.
  EXPECT_EQ(Offered(), (std::vector<std::string>{"阿成:a"}));
}

}  // namespace
}  // namespace game::testing
