// The place events: reading "PlaceSetting", the daily roll with a fixed random source, the
// questions the options, the places and the map ask, the shipped content of every world, and
// the day pass and the load that roll them in a whole world.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "characters/EventManager.h"
#include "core/hub/InteractiveManager.h"
#include "core/run/GameManager.h"
#include "core/run_world.h"
#include "core/scenes/SceneData.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Xml.h"
#include "support/TempDataFolder.h"

namespace game {
namespace {

// A document with two worlds; the second world's section is what the tests read.
constexpr const char* kTwoWorlds = R"(<PlaceSetting>
  <MainCharacter Name="皮皮"><Place Name="图书馆"><Event Name="别的世界"/></Place></MainCharacter>
  <Group><MainCharacter Name="小胡">
    <Place Name="咖啡厅">
      <Event Name="技术沙龙">
        <Mode>Random</Mode><Value>2</Value>
        <Email><Sender>程序员协会</Sender><Title>沙龙</Title><Content>今天聊编译器。</Content>
          <From>协会</From><EmailType>DeleteByDay</EmailType><IsContainAds>false</IsContainAds></Email>
      </Event>
      <Event Name="黑客马拉松">
        <Mode>Day</Mode><Value> 7 </Value>
        <Email><Sender>软件学院</Sender><Title>马拉松</Title><Content>通宵写代码。</Content>
          <From>学院</From><EmailType>DeleteByCheck</EmailType><IsContainAds>TRUE</IsContainAds></Email>
      </Event>
    </Place>
    <Place Name="湖边"/>
  </MainCharacter></Group>
</PlaceSetting>)";

// Keeps the warnings that the tests provoke off the terminal.
struct QuietLog {
  bool was = engine::Log::quiet();
  QuietLog() { engine::Log::setQuiet(true); }
  ~QuietLog() { engine::Log::setQuiet(was); }
};

std::unique_ptr<pugi::xml_document> Parse(const std::string& text) {
  auto doc = engine::xml::parse(text, "test");
  EXPECT_NE(doc, nullptr);
  return doc;
}

TEST(PlaceEventReading, ReadsTheWorldsPlacesAndEventsInDocumentOrder) {
  auto doc = Parse(kTwoWorlds);
  engine::Log::startCapture();
  std::vector<PlaceEvent> places = EventManager::ReadPlaceEvents(
      InteractiveManager::SelectMainCharacterNode(*doc, MainCharacterName::Xiaohu));
  EXPECT_FALSE(engine::Log::contains("", engine::LogLevel::Warning));
  engine::Log::stopCapture();

  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0].PlaceName, "咖啡厅");
  EXPECT_EQ(places[1].PlaceName, "湖边");
  EXPECT_TRUE(places[1].EventInfoList.empty());
  EXPECT_TRUE(places[0].CurrentActiveEvent.empty());
  ASSERT_EQ(places[0].EventInfoList.size(), 2u);
  const EventInfo& salon = places[0].EventInfoList[0];
  EXPECT_EQ(salon.EventName, "技术沙龙");
  EXPECT_EQ(salon.Mode, EventMode::Random);
  EXPECT_EQ(salon.value, 2);
  EXPECT_EQ(salon.Email.Sender, "程序员协会");
  EXPECT_EQ(salon.Email.Title, "沙龙");
  EXPECT_EQ(salon.Email.Content, "今天聊编译器。");
  EXPECT_EQ(salon.Email.From, "协会");
  EXPECT_EQ(salon.Email.emailType, EmailType::DeleteByDay);
  EXPECT_FALSE(salon.Email.IsContainAds);
  const EventInfo& hack = places[0].EventInfoList[1];
  EXPECT_EQ(hack.Mode, EventMode::Day);
  EXPECT_EQ(hack.value, 7);
  EXPECT_EQ(hack.Email.emailType, EmailType::DeleteByCheck);
  EXPECT_TRUE(hack.Email.IsContainAds);  // the flag's letter case does not matter
}

// What a value the game cannot use is read as, and that the log says where it stood.
TEST(PlaceEventReading, UnusableValuesAreLoggedAndReadAsHarmless) {
  QuietLog quiet;
  const std::string good = "<Mode>Random</Mode><Value>3</Value>";
  const std::string mail =
      "<Email><Sender>s</Sender><Title>t</Title><Content>c</Content><From>f</From>"
      "<EmailType>DeleteByCheck</EmailType><IsContainAds>True</IsContainAds></Email>";
  struct Case {
    std::string body;
    const char* logged;
    bool modeKnown;
    int value;
    EmailType type;
    bool ads;
  };
  const Case cases[] = {
      {"<Mode>Weekly</Mode><Value>3</Value>" + mail, "neither Random nor Day", false, 3,
       EmailType::DeleteByCheck, true},
      {"<Mode>Random</Mode><Value>3.5</Value>" + mail, "is not a number", true, 0,
       EmailType::DeleteByCheck, true},
      {"<Mode>Random</Mode>" + mail, "no Value", true, 0, EmailType::DeleteByCheck, true},
      {good + "<Email><EmailType>Never</EmailType><IsContainAds>True</IsContainAds></Email>",
       "e-mail type \"Never\"", true, 3, EmailType::DeleteByDay, true},
      {good + "<Email><EmailType>DeleteByCheck</EmailType><IsContainAds>yes</IsContainAds></Email>",
       "IsContainAds \"yes\"", true, 3, EmailType::DeleteByCheck, false},
      {good, "no Email", true, 3, EmailType::DeleteByDay, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    auto doc = Parse("<MainCharacter Name=\"菲菲\"><Place Name=\"操场\"><Event Name=\"e\">" +
                     c.body + "</Event></Place></MainCharacter>");
    engine::Log::startCapture();
    std::vector<PlaceEvent> places = EventManager::ReadPlaceEvents(doc->document_element());
    EXPECT_TRUE(engine::Log::contains(c.logged, engine::LogLevel::Warning));
    EXPECT_TRUE(engine::Log::contains("PlaceSetting 操场/e", engine::LogLevel::Warning));
    engine::Log::stopCapture();
    ASSERT_EQ(places.size(), 1u);
    ASSERT_EQ(places[0].EventInfoList.size(), 1u);
    const EventInfo& e = places[0].EventInfoList[0];
    EXPECT_EQ(e.Mode == EventMode::Random || e.Mode == EventMode::Day, c.modeKnown);
    EXPECT_EQ(e.value, c.value);
    EXPECT_EQ(e.Email.emailType, c.type);
    EXPECT_EQ(e.Email.IsContainAds, c.ads);
  }
}

EventInfo Event(const std::string& name, EventMode mode, int value) {
  EventInfo e;
  e.EventName = name;
  e.Mode = mode;
  e.value = value;
  e.Email.Title = name + "的邮件";
  return e;
}

// A random source that gives the values it was handed, in order, and counts what it gave.
struct FixedDraws {
  std::deque<float> values;
  int drawn = 0;
  std::function<float()> source() {
    return [this] {
      ++drawn;
      if (values.empty()) {
        ADD_FAILURE() << "more draws than the test gave";
        return 0.0f;
      }
      const float v = values.front();
      values.pop_front();
      return v;
    };
  }
};

TEST(PlaceEventRoll, EachModeComesOnByItsRule) {
  QuietLog quiet;
  const EventMode unknown = static_cast<EventMode>(-1);
  struct Case {
    EventMode mode;
    int value;
    int day;
    float draw;  // unused by a Day event
    bool on;
  };
  const Case cases[] = {
      {EventMode::Random, 3, 1, 0.29f, true},         // a 30 % chance
      {EventMode::Random, 3, 1, 0.3f, false},         // the draw must be below it
      {EventMode::Random, 10, 1, 0.99999994f, true},  // 10: every day
      {EventMode::Random, 12, 1, 0.99999994f, true},  // more than 10: every day too
      {EventMode::Random, 0, 1, 0.0f, false},         // 0: never
      {EventMode::Random, -2, 1, 0.0f, false},        // below 0: never
      {EventMode::Day, 5, 5, 0, true},                // on the day of the school year
      {EventMode::Day, 5, 4, 0, false},
      {EventMode::Day, 5, 6, 0, false},
      {unknown, 10, 1, 0, false},  // an unknown mode: never, and logged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.value) +
                 " day " + std::to_string(c.day) + " draw " + std::to_string(c.draw));
    std::vector<PlaceEvent> places{{"操场", {Event("比赛", c.mode, c.value)}, {}}};
    FixedDraws draws{{c.draw}};
    std::vector<std::string> sent;
    engine::Log::startCapture();
    EventManager::RollPlaceEvents(places, c.day, draws.source(),
                                  [&](const OriginEmail& m) { sent.push_back(m.Title); });
    EXPECT_EQ(engine::Log::contains("SomethingWrong"), c.mode == unknown);
    engine::Log::stopCapture();
    EXPECT_EQ(draws.drawn, c.mode == EventMode::Random ? 1 : 0);
    EXPECT_EQ(places[0].CurrentActiveEvent.size(), c.on ? 1u : 0u);
    EXPECT_EQ(sent, c.on ? std::vector<std::string>{"比赛的邮件"} : std::vector<std::string>{});
  }
}

TEST(PlaceEventRoll, EveryPlaceIsRolledAnewInDocumentOrderAndSendsOnEveryDayItIsOn) {
  std::vector<PlaceEvent> places{
      {"图书馆",
       {Event("新书上架", EventMode::Random, 2), Event("读书会", EventMode::Day, 5),
        Event("讲座", EventMode::Random, 5)},
       {}},
      {"食堂", {Event("美食节", EventMode::Random, 10)}, {}},
  };
  std::vector<std::string> sent;
  auto send = [&](const OriginEmail& m) { sent.push_back(m.Title); };

  // Day 5: one draw per Random event, in document order; the Day event takes none.
  FixedDraws first{{0.1f, 0.9f, 0.5f}};
  EventManager::RollPlaceEvents(places, 5, first.source(), send);
  EXPECT_EQ(first.drawn, 3);
  EXPECT_EQ(sent, (std::vector<std::string>{"新书上架的邮件", "读书会的邮件", "美食节的邮件"}));
  ASSERT_EQ(places[0].CurrentActiveEvent.size(), 2u);
  EXPECT_EQ(places[0].CurrentActiveEvent[0].EventName, "新书上架");
  EXPECT_EQ(places[0].CurrentActiveEvent[1].EventName, "读书会");

  // The next day empties what was on before; an event on again sends again.
  sent.clear();
  FixedDraws second{{0.5f, 0.4f, 0.0f}};
  EventManager::RollPlaceEvents(places, 6, second.source(), send);
  EXPECT_EQ(sent, (std::vector<std::string>{"讲座的邮件", "美食节的邮件"}));
  ASSERT_EQ(places[0].CurrentActiveEvent.size(), 1u);
  EXPECT_EQ(places[0].CurrentActiveEvent[0].EventName, "讲座");
}

TEST(PlaceEventQuestions, TodaysEventsByPlaceAndByName) {
  engine::Runtime rt;
  rt.scenes().registerScene("world", [](engine::Scene&) {});
  rt.scenes().loadNow("world");
  auto* events = engine::GameObject::create("EventManager")->addComponent<EventManager>();
  events->PlaceEventList = {
      {"操场", {Event("篮球赛", EventMode::Day, 3)}, {}},
      {"体育馆", {Event("篮球赛", EventMode::Day, 4), Event("开放日", EventMode::Day, 4)}, {}},
      {"湖边", {}, {}},
  };
  FixedDraws none;
  EventManager::RollPlaceEvents(events->PlaceEventList, 4, none.source(),
                                [](const OriginEmail&) {});

  // Two places hold an event of the same name: one of them having it on is enough.
  EXPECT_TRUE(events->IsPlaceEventHappenning("篮球赛"));
  EXPECT_TRUE(events->IsPlaceEventHappenning("开放日"));
  EXPECT_FALSE(events->IsPlaceEventHappenning("音乐会"));
  EXPECT_EQ(events->GetCurrentActiveEventByPlaceName("食堂"), nullptr);  // not in the document
  ASSERT_NE(events->GetCurrentActiveEventByPlaceName("操场"), nullptr);
  EXPECT_TRUE(events->GetCurrentActiveEventByPlaceName("操场")->empty());  // none on today
  ASSERT_NE(events->GetCurrentActiveEventByPlaceName("体育馆"), nullptr);
  EXPECT_EQ(events->GetCurrentActiveEventByPlaceName("体育馆")->size(), 2u);
}

// Reading the document as a world starts: the world's section, or no events at all.
TEST(PlaceEventLoading, AWorldWithoutItsDocumentOrSectionHasNoPlaceEvents) {
  QuietLog quiet;
  engine::Runtime rt;
  rt.scenes().registerScene("world", [](engine::Scene&) {});
  rt.scenes().loadNow("world");
  auto* gm = engine::GameObject::create("GameManager")->addComponent<GameManager>();
  engine::GameObject::create("InteractiveManager")->addComponent<InteractiveManager>();
  auto* events = engine::GameObject::create("EventManager")->addComponent<EventManager>();

  gm->WhosWorld = MainCharacterName::Feifei;
  events->LoadPlaceEvents();
  ASSERT_FALSE(events->PlaceEventList.empty());
  EXPECT_EQ(events->PlaceEventList[0].PlaceName, "宿舍");
  EXPECT_EQ(events->PlaceEventList[0].EventInfoList[0].EventName, "卫生评比");

  engine::Log::startCapture();
  gm->WhosWorld = static_cast<MainCharacterName>(7);  // names no section
  events->LoadPlaceEvents();
  EXPECT_TRUE(events->PlaceEventList.empty());
  EXPECT_TRUE(engine::Log::contains("SomethingWrong", engine::LogLevel::Error));

  const std::filesystem::path before = engine::Resources::root();
  testing_support::TempDataFolder empty(false);
  engine::Resources::setRoot(empty.path());  // no setting documents there
  gm->WhosWorld = MainCharacterName::Pipi;
  events->LoadPlaceEvents();
  engine::Resources::setRoot(before);
  EXPECT_TRUE(events->PlaceEventList.empty());
  EXPECT_TRUE(engine::Log::contains("XmlSetting/PlaceSetting", engine::LogLevel::Error));
  engine::Log::stopCapture();
}

// The shipped content: every world reads cleanly, names only its own places, gives each event
// a name of its own, and only gives chances and days that a roll can meet (a day pass leads
// to days 2 to 9).
TEST(PlaceEventContent, EveryWorldsEventsAreReadableAndCanHappen) {
  auto doc = InteractiveManager::LoadXml("PlaceSetting");
  ASSERT_NE(doc, nullptr);
  struct World {
    const char* scene;
    MainCharacterName who;
  };
  for (World w : {World{"01-PipiWorld", MainCharacterName::Pipi},
                  World{"02-XiaohuWorld", MainCharacterName::Xiaohu},
                  World{"03-FeifeiWorld", MainCharacterName::Feifei}}) {
    SCOPED_TRACE(w.scene);
    std::optional<WorldSceneData> scene = loadWorldScene(w.scene);
    ASSERT_TRUE(scene);
    std::set<std::string> placesOfTheWorld;
    for (const PlaceData& p : scene->Places) placesOfTheWorld.insert(p.PlaceName);

    engine::Log::startCapture();
    std::vector<PlaceEvent> places =
        EventManager::ReadPlaceEvents(InteractiveManager::SelectMainCharacterNode(*doc, w.who));
    EXPECT_FALSE(engine::Log::contains("", engine::LogLevel::Warning));
    engine::Log::stopCapture();
    EXPECT_FALSE(places.empty());
    std::set<std::string> names;
    for (const PlaceEvent& p : places) {
      SCOPED_TRACE(p.PlaceName);
      EXPECT_TRUE(placesOfTheWorld.count(p.PlaceName));
      for (const EventInfo& e : p.EventInfoList) {
        SCOPED_TRACE(e.EventName);
        EXPECT_FALSE(e.EventName.empty());
        EXPECT_TRUE(names.insert(e.EventName).second) << "named twice";
        if (e.Mode == EventMode::Day) {
          EXPECT_GE(e.value, 2);
          EXPECT_LE(e.value, 9);
        } else {
          EXPECT_GE(e.value, 1);
          EXPECT_LE(e.value, 10);
        }
        EXPECT_FALSE(e.Email.Sender.empty());
        EXPECT_FALSE(e.Email.Title.empty());
        EXPECT_FALSE(e.Email.Content.empty());
        EXPECT_FALSE(e.Email.From.empty());
      }
    }
  }
}

// In a whole world: no event before the first day pass; the day pass rolls them after the
// day rose and their e-mails reach the mail box.
class PlaceEventsInTheWorld : public testing::RunWorld {
 protected:
  static bool HasMail(const InteractiveManager& hub, const std::string& title) {
    for (const auto& e : hub.mailBox.MyEmailList)
      if (e->email.Title == title) return true;
    return false;
  }
  static constexpr const char* kClubsTitle = "社团招新，今天一整天";  // 社团招新, on day 2
};

TEST_F(PlaceEventsInTheWorld, TheDayPassRollsTheEventsOfTheComingDayAndSendsTheirMail) {
  startNewGame();
  auto* events = EventManager::Instance.get();
  ASSERT_NE(events, nullptr);
  ASSERT_FALSE(events->PlaceEventList.empty());
  EXPECT_FALSE(events->IsPlaceEventHappenning("社团招新"));
  EXPECT_TRUE(hub->mailBox.MyEmailList.empty());  // a new game rolls nothing

  timer->DayPass();  // to day 2
  EXPECT_TRUE(events->IsPlaceEventHappenning("社团招新"));
  ASSERT_NE(events->GetCurrentActiveEventByPlaceName("学生活动中心"), nullptr);
  EXPECT_TRUE(HasMail(*hub, kClubsTitle));
  EXPECT_TRUE(hub->CheckUnreadMail());

  // Left unread, the club fair's mail stays through the next day pass; once read, the one after
  // removes it. The fair itself is over.
  timer->DayPass();  // to day 3
  EXPECT_FALSE(events->IsPlaceEventHappenning("社团招新"));
  EXPECT_TRUE(HasMail(*hub, kClubsTitle));
  for (const auto& e : hub->mailBox.MyEmailList) e->EmailIsCheck = true;
  timer->DayPass();  // to day 4
  EXPECT_FALSE(HasMail(*hub, kClubsTitle));
}

}  // namespace
}  // namespace game
