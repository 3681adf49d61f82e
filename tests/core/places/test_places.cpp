// Places: their authored description, the label display rules, and travel between places.
#include <gtest/gtest.h>

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "characters/CharacterManager.h"
#include "characters/EventManager.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/places/GameScenes.h"
#include "core/places/PlaceData.h"
#include "core/places/PlaceIcon.h"
#include "core/places/PlaceManager.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "core/stand_ins.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "support/TempDataFolder.h"

namespace game {
namespace {

using engine::GameObject;

// The document is gone when this returns, so the place must own all it needs. EXPECT is used
// because gtest's ASSERT cannot be used in a function that returns a value. An empty result means
// that the place was rejected.
std::optional<PlaceData> parseText(const std::string& xml) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(xml.c_str())) << xml;
  return parsePlace(doc.first_child());
}

// The name and the groups are pasted into the XML as they are, so both must already be valid
// there, and the name must be given because a place without one is rejected.
PlaceData placeNamed(const std::string& name, const std::string& groups = "") {
  auto d = parseText("<Place Name=\"" + name + "\">" + groups + "</Place>");
  EXPECT_TRUE(d.has_value());
  return *d;
}

// A world with a calendar, a game manager, the protagonist, a camera and a place holder; the
// stand-ins of the character and event services are filled per test.
class PlacesTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
  PlaceManager* pm = nullptr;
  Timer* timer = nullptr;
  GameManager* gm = nullptr;
  GameObject* zone = nullptr;
  GameObject* player = nullptr;
  GameObject* camera = nullptr;
  engine::ui::Text* placeText = nullptr;
  CharacterManager* characters = nullptr;
  EventManager* events = nullptr;

  // A fresh data folder, since the game manager reads and writes the stored settings.
  testing_support::TempDataFolder dataFolder;

  // The data folder member is constructed before SetUp runs, so the setting written first already
  // lands in the fresh folder.
  void SetUp() override {
    // Neither a new game nor a load when the game manager starts: the tests set their own state.
    engine::Settings::SetInt("有存档3.0", 2);
    rt.scenes().registerScene("world", [](engine::Scene&) {});
    rt.scenes().loadNow("world");
    GlobalMemery::GameBeggin();
    // A fixed seed makes the daily rolls the same on each run, so the test that expects them to
    // differ over six days cannot fail by chance.
    engine::Random::seed(7);

    camera = GameObject::create("Main Camera");
    camera->addComponent<engine::Camera>();
    camera->transform().localPosition = {3, 1, -10};
    GameObject* canvas = GameObject::createUi("Canvas", nullptr);
    canvas->addComponent<engine::ui::Canvas>();
    GameObject* nameObj = GameObject::createUi("PlaceName", canvas);
    placeText = nameObj->addComponent<engine::ui::Text>();
    placeText->text = "宿舍";

    GameObject* managers = GameObject::create("Managers");
    timer = managers->addComponent<Timer>();
    // The timer holds the text that names the current place; travel changes it on arrival, and the
    // tests read it through placeText.
    timer->PlaceName = placeText;
    gm = managers->addComponent<GameManager>();
    player = GameObject::create("Player");
    player->transform().localPosition = {5, -2, 0};
    player->addComponent<Player>();
    zone = GameObject::create("GameZone");
    pm = managers->addComponent<PlaceManager>();
    // The holder must be set before the first frame, because the place manager looks for an
    // already built place in it when it starts.
    pm->GameZone = zone;
    characters = managers->addComponent<CharacterManager>();
    events = managers->addComponent<EventManager>();
  }

  void TearDown() override { GlobalMemery::GameBeggin(); }

  // Runs frames until `seconds` of game time have passed.
  void runFor(float seconds) { rt.steps(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // This is null until a place has been shown, so labelShown below may only be called after a trip
  // or a return to the dormitory.
  GameScenes* current() { return pm->CurrentGameScene.get(); }
  // A missing label fails the test by itself, so a case that expects a hidden label cannot pass
  // just because the label was never built.
  bool labelShown(const std::string& name) {
    GameObject* o = current()->gameObject().findDeep(name);
    EXPECT_NE(o, nullptr) << name;
    return o && o->activeSelf();
  }
};

TEST(PlaceDataTest, ParsesEveryPartOfAPlace) {
  // Attributes are left out on purpose in the right wall, the bed and some labels, so this also
  // shows that a partly described place is accepted.
  std::optional<PlaceData> d = parseText(R"(
    <Place Name="宿舍" CameraFix="true" CameraMinX="-2.5" CameraMaxX="4" Background="bg/dorm">
      <LeftWall X="-8" Y="0" Width="1" Height="12"/>
      <RightWall X="8"/>
      <Desk X="-3" Y="-1" Width="2" Height="1.5"/>
      <Bed X="4" Y="-1"/>
      <Group Type="Random" RandomRate="5">
        <Label Name="室友" Kind="Character" Text="室友甲" X="1.5" Y="-0.5" Width="1" Height="2">
          <Options><Option Name="聊天"/><Option Name="打游戏"/></Options>
        </Label>
      </Group>
      <Group Type="Event" AbsentWhenEvent="true" AbsentEvent="停电，装修">
        <Label Name="室友"/>
        <Label Name="台灯"/>
      </Group>
      <Group Type="Year" Character="张三" AppearYear="3"><Label Name="张三" Kind="Character"/></Group>
    </Place>)");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->PlaceName, "宿舍");
  EXPECT_TRUE(d->IsCameraFix);
  EXPECT_FLOAT_EQ(d->CameraMinX, -2.5f);
  EXPECT_FLOAT_EQ(d->CameraMaxX, 4);
  EXPECT_EQ(d->BackgroundSprite, "bg/dorm");
  ASSERT_TRUE(d->LeftWall && d->RightWall && d->Desk && d->Bed);
  EXPECT_FLOAT_EQ(d->LeftWall->size.y, 12);
  EXPECT_FLOAT_EQ(d->RightWall->position.x, 8);
  EXPECT_FLOAT_EQ(d->Desk->size.y, 1.5f);

  // The second mention of "室友" refers to the label already declared.
  ASSERT_EQ(d->Labels.size(), 3u);
  // The four mentions in the groups make three labels. The bare second 室友 must not replace the
  // first one, so its kind, text, position and options are all checked after both have been read.
  const LabelData* roommate = d->findLabel("室友");
  ASSERT_NE(roommate, nullptr);
  EXPECT_EQ(roommate->Kind, NpcLabelType::Character);
  EXPECT_EQ(roommate->Text, "室友甲");
  EXPECT_FLOAT_EQ(roommate->Position.x, 1.5f);
  EXPECT_FLOAT_EQ(roommate->TriggerSize.y, 2);
  ASSERT_EQ(roommate->Options.size(), 2u);
  EXPECT_STREQ(roommate->Options[1].attribute("Name").value(), "打游戏");
  // This label has no Text attribute, so its name is used as its text.
  EXPECT_EQ(d->findLabel("台灯")->Text, "台灯");

  ASSERT_EQ(d->Groups.size(), 3u);
  EXPECT_EQ(d->Groups[0].Type, LabelDisplayType::Random);
  EXPECT_EQ(d->Groups[0].RandomRate, 5);
  // A group keeps only the names of its labels, which is how two rules can share one label without
  // a second copy of it.
  EXPECT_EQ(d->Groups[1].LabelNames, (std::vector<std::string>{"室友", "台灯"}));
  EXPECT_TRUE(d->Groups[1].AbsentWhenEventHappen);
  // Several event names stay in one string with their full-width comma; the parser does not split
  // them.
  EXPECT_EQ(d->Groups[1].AbsentEventName, "停电，装修");
  EXPECT_EQ(d->Groups[2].Type, LabelDisplayType::Year);
  EXPECT_EQ(d->Groups[2].CharacterName, "张三");
  EXPECT_EQ(d->Groups[2].AppearYear, 3);
}

TEST(PlaceDataTest, OptionsOutliveTheSceneDocument) {
  std::optional<PlaceData> d;
  {
    // Options are pugixml nodes, which are only handles into a document. This document is
    // destroyed at the end of the block, so the options can be read afterwards only if the place
    // keeps a document of its own alive.
    pugi::xml_document doc;
    doc.load_string(
        "<Place Name=\"食堂\"><Group><Label Name=\"窗口\"><Options><Option Name=\"吃饭\"/>"
        "</Options></Label></Group></Place>");
    d = parsePlace(doc.first_child());
  }
  ASSERT_TRUE(d);
  ASSERT_EQ(d->Labels[0].Options.size(), 1u);
  EXPECT_STREQ(d->Labels[0].Options[0].attribute("Name").value(), "吃饭");
}

TEST(PlaceDataTest, BadContentIsLoggedAndDefaulted) {
  engine::Log::startCapture();
  // The name is the one part that cannot be defaulted: without it no place is returned at all,
  // while the bad values below only cost the attribute that holds them.
  EXPECT_FALSE(parseText("<Place CameraMinX=\"1\"/>"));
  // Each bad value fails in its own way: text that is no number, a number too big for an int, NaN,
  // infinity, and -3.4e38, which a float can hold but which lies outside the accepted range.
  std::optional<PlaceData> d = parseText(
      "<Place Name=\"操场\" CameraMaxX=\"far\" CameraMinX=\"-3.4e38\">"
      "<Group Type=\"Sometimes\" RandomRate=\"99999999999\">"
      "<Label Name=\"球\" Kind=\"Ball\" X=\"nan\" Width=\"inf\"/></Group></Place>");
  EXPECT_TRUE(engine::Log::contains("far"));
  EXPECT_TRUE(engine::Log::contains("Sometimes"));
  EXPECT_TRUE(engine::Log::contains("Ball"));
  // Numbers that are not finite or far out of range never reach the place: the default does.
  for (const char* bad : {"-3.4e38", "99999999999", "nan", "inf"})
    EXPECT_TRUE(engine::Log::contains(std::string("=\"") + bad + "\" is not a number from",
                                      engine::LogLevel::Warning))
        << bad;
  engine::Log::stopCapture();
  ASSERT_TRUE(d);
  EXPECT_FLOAT_EQ(d->CameraMaxX, 0);
  EXPECT_FLOAT_EQ(d->CameraMinX, 0);
  EXPECT_EQ(d->Groups[0].RandomRate, 0);
  EXPECT_FLOAT_EQ(d->findLabel("球")->Position.x, 0);
  // Defaults differ by attribute: a position falls back to 0, but a trigger width falls back to 1,
  // so that the area does not vanish.
  EXPECT_FLOAT_EQ(d->findLabel("球")->TriggerSize.x, 1);
  EXPECT_EQ(d->findLabel("球")->Kind, NpcLabelType::Item);
}

TEST_F(PlacesTest, BuiltPlaceHasSolidWallsAndTriggerAreas) {
  std::optional<PlaceData> d = parseText(R"(
    <Place Name="宿舍"><LeftWall X="-8"/><RightWall X="8"/><Desk X="-3"/><Bed X="4"/>
      <Group><Label Name="台灯" Text="一盏台灯" X="2" Width="1.2" Height="0.8"/></Group>
    </Place>)");
  GameObject* root = buildPlace(zone, *d);
  ASSERT_NE(root->getComponent<GameScenes>(), nullptr);
  struct Case {
    const char* name;
    bool trigger;
  };
  // The desk and the bed are built under the names MyTable and MyBed, while a label object keeps
  // its authored name. Walls must be solid to stop the player; the others are triggers, which the
  // player can walk into.
  for (Case c : {Case{"LeftWall", false}, Case{"RightWall", false}, Case{"MyTable", true},
                 Case{"MyBed", true}, Case{"台灯", true}}) {
    SCOPED_TRACE(c.name);
    GameObject* o = root->findDeep(c.name);
    ASSERT_NE(o, nullptr);
    auto* col = o->getComponent<engine::Collider2D>();
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->isTrigger, c.trigger);
  }
  GameObject* lamp = root->findDeep("台灯");
  EXPECT_FLOAT_EQ(lamp->transform().localPosition.x, 2);
  // The label's Width and Height become the size of its collider, the area in which the player
  // touches it.
  EXPECT_EQ(lamp->getComponent<engine::Collider2D>()->size, (engine::Vec2{1.2f, 0.8f}));
  auto* tm = lamp->getComponentInChildren<engine::ui::TextMesh>(true);
  ASSERT_NE(tm, nullptr);
  EXPECT_EQ(tm->text, "一盏台灯");
}

TEST_F(PlacesTest, EachDisplayRuleDecidesItsLabels) {
  // Each row holds one group and the state of the world it is judged in, so a new rule can be
  // covered by adding a row.
  struct Case {
    const char* what;
    std::string group;                          // attributes of the one <Group>
    std::vector<std::string> events;            // active at "操场" today
    std::optional<std::string> characterPlace;  // where 张三 is today
    SchoolYear year;
    bool shown;
  };
  const SchoolYear y1 = SchoolYear::第一学年;
  // The random rows need no control over the roll: a label shows when its rate is below a roll
  // from 0 to 9, so rate 9 can never show and rate -1 always does. In the row with both flags 停电
  // is not active, so the label shows even though 义卖 is not active either.
  const Case cases[] = {
      {"always", "Type=\"Always\"", {}, {}, y1, true},
      {"random, rate 9 never shows", "Type=\"Random\" RandomRate=\"9\"", {}, {}, y1, false},
      {"random, negative rate always shows", "Type=\"Random\" RandomRate=\"-1\"", {}, {}, y1, true},
      {"absent event active",
       "Type=\"Event\" AbsentWhenEvent=\"true\" AbsentEvent=\"停电\"",
       {"停电"},
       {},
       y1,
       false},
      {"absent event not active",
       "Type=\"Event\" AbsentWhenEvent=\"true\" AbsentEvent=\"停电\"",
       {"义卖"},
       {},
       y1,
       true},
      {"both flags follow only the absent rule",
       "Type=\"Event\" AbsentWhenEvent=\"true\" AbsentEvent=\"停电\" AppearWhenEvent=\"true\" "
       "AppearEvent=\"义卖\"",
       {},
       {},
       y1,
       true},
      {"appear, second of two names active",
       "Type=\"Event\" AppearWhenEvent=\"true\" AppearEvent=\"义卖，讲座\"",
       {"讲座"},
       {},
       y1,
       true},
      {"appear, no name active",
       "Type=\"Event\" AppearWhenEvent=\"true\" AppearEvent=\"义卖，讲座\"",
       {"停电"},
       {},
       y1,
       false},
      {"event without a flag", "Type=\"Event\" AppearEvent=\"义卖\"", {"义卖"}, {}, y1, false},
      {"character here", "Type=\"Character\" Character=\"张三\"", {}, "操场", y1, true},
      {"character elsewhere", "Type=\"Character\" Character=\"张三\"", {}, "食堂", y1, false},
      {"character absent today", "Type=\"Character\" Character=\"张三\"", {}, {}, y1, false},
      {"year too early",
       "Type=\"Year\" Character=\"张三\" AppearYear=\"3\"",
       {},
       "操场",
       SchoolYear::第二学年,
       false},
      {"year reached",
       "Type=\"Year\" Character=\"张三\" AppearYear=\"3\"",
       {},
       "操场",
       SchoolYear::第三学年,
       true},
      {"year reached, character elsewhere",
       "Type=\"Year\" Character=\"张三\" AppearYear=\"3\"",
       {},
       "食堂",
       SchoolYear::第四学年,
       false},
      {"unknown type", "Type=\"Sometimes\"", {}, {}, y1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rolls are kept by label name and each row uses the label L, so without this a row would
    // judge its label by the roll of an earlier one.
    GlobalMemery::ClearPlaceRandomValue();
    events->PlaceEventList = {testing::eventsOnToday("操场", c.events)};
    characters->CharacterList.clear();
    // An empty optional leaves 张三 out of the list, which is how a row says that the character is
    // nowhere today.
    if (c.characterPlace)
      characters->CharacterList.push_back(testing::personAt("张三", *c.characterPlace));
    gm->CurrentSchoolYear = c.year;
    pm->GameScenesList = {placeNamed("宿舍"),
                          placeNamed("操场", "<Group " + c.group + "><Label Name=\"L\"/></Group>")};
    // From the second row on the player is already at 操场, so a trip to the current place must
    // still build it again from the new template and apply its rules.
    pm->GoPlace("操场", 0);
    // The trip arrives after 0.75 s, so 1.5 s is enough for the new place to be built and its
    // rules applied.
    runFor(1.5f);
    ASSERT_EQ(current()->PlaceName, "操场");
    EXPECT_EQ(labelShown("L"), c.shown);
  }
}

TEST_F(PlacesTest, RandomRollIsSharedForTheDayAndDrawnAgainAfterADayPass) {
  // Two places whose random rules key on the same label name share one roll.
  pm->GameScenesList = {
      placeNamed("宿舍"),
      placeNamed("操场", "<Group Type=\"Random\" RandomRate=\"4\"><Label Name=\"猫\"/></Group>"),
      placeNamed("食堂", "<Group Type=\"Random\" RandomRate=\"6\"><Label Name=\"猫\"/></Group>")};
  std::vector<int> rolls;
  for (int day = 0; day < 6; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    pm->GoPlace("操场", 0);
    runFor(1.5f);
    ASSERT_EQ(GlobalMemery::PlaceRandomValueList.count("猫"), 1u);
    const int roll = GlobalMemery::PlaceRandomValueList["猫"];
    EXPECT_GE(roll, 0);
    EXPECT_LE(roll, 9);
    // The comparison is strict: a roll equal to the rate keeps the label hidden.
    EXPECT_EQ(labelShown("猫"), 4 < roll);
    // Going back and forth shows that the stored roll is used again on each visit. With a roll of
    // 5 the cat is at 操场, since 4 < 5, but not at 食堂, since 6 < 5 is false.
    for (const char* place : {"食堂", "操场", "食堂"}) {
      pm->GoPlace(place, 0);
      runFor(1.5f);
      EXPECT_EQ(GlobalMemery::PlaceRandomValueList["猫"], roll) << place;
      EXPECT_EQ(labelShown("猫"), (current()->PlaceName == "操场" ? 4 : 6) < roll) << place;
    }
    rolls.push_back(roll);
    GlobalMemery::DayGone();
    // The check uses count because reading the map with brackets would insert a zero for a missing
    // name and hide that the roll had been cleared.
    EXPECT_EQ(GlobalMemery::PlaceRandomValueList.count("猫"), 0u);
  }
  // Fresh draws each day: six days of one value would mean the roll is not redrawn.
  EXPECT_NE(std::count(rolls.begin(), rolls.end(), rolls[0]), 6);
}

TEST_F(PlacesTest, LabelInTwoRulesEndsAsTheLaterRuleLeavesIt) {
  const std::string show = "<Group Type=\"Always\"><Label Name=\"L\"/></Group>";
  // An event rule with neither flag set hides its labels on any day, which makes it a fixed
  // opposite to the Always rule.
  const std::string hide = "<Group Type=\"Event\"><Label Name=\"L\"/></Group>";
  struct Case {
    std::string groups;
    bool shown;
  };
  // Rules run in the order of the groups and each one sets the label outright, so swapping the
  // same two groups flips the result. Reordering groups in a place's description can therefore
  // change what is seen.
  for (const Case& c : {Case{show + hide, false}, Case{hide + show, true}}) {
    pm->GameScenesList = {placeNamed("宿舍"), placeNamed("操场", c.groups)};
    pm->GoPlace("操场", 0);
    runFor(1.5f);
    EXPECT_EQ(labelShown("L"), c.shown);
  }
}

TEST_F(PlacesTest, TripChargesAtOnceArrivesAfterThreeQuartersOfASecond) {
  pm->GameScenesList = {placeNamed("宿舍"), placeNamed("图书馆")};
  pm->LeaveTableBackToDormitory();
  // Lets the managers start now, so that the frames counted below belong to the trip alone.
  rt.step();
  int hookRuns = 0, displayRefreshes = 0;
  pm->AddPlaceChangeEvent([&] { ++hookRuns; });
  timer->AddUpdateDisplayEvent([&] { ++displayRefreshes; });
  GlobalMemery::CurrentSelectBook = "红楼梦";
  // Setting the points does not fire the refresh event by itself: the counter is already attached
  // here and must still be 0 on arrival.
  timer->SetActionPoint(20);
  // The camera starts off centre so that its reset on arrival can be seen.
  camera->transform().localPosition = {3, 1, -10};

  pm->GoPlace("图书馆", 8);
  // The charge comes before any frame runs, 20 - 8 = 12, while the place, its name and the hooks
  // wait for the arrival.
  EXPECT_EQ(timer->GetActionPoint(), 12);
  rt.steps(40);  // 0.67 s: still on the way
  EXPECT_EQ(current()->PlaceName, "宿舍");
  EXPECT_EQ(placeText->text, "宿舍");
  EXPECT_EQ(hookRuns, 0);

  // This makes 46 frames, or 0.77 s at 60 a second, just past the wait of 0.75 s.
  rt.steps(6);  // past 0.75 s: arrived
  EXPECT_EQ(current()->PlaceName, "图书馆");
  EXPECT_EQ(placeText->text, "图书馆");
  EXPECT_EQ(hookRuns, 1);
  EXPECT_EQ(GlobalMemery::CurrentSelectBook, "");  // the book in hand is dropped on arrival
  // Arrival moves the player to x 0 but keeps the height of -2, so the player stays on the ground
  // line of the new place.
  EXPECT_EQ(player->transform().localPosition, (engine::Vec3{0, -2, 0}));
  EXPECT_EQ(camera->transform().localPosition, (engine::Vec3{0, 0, -10}));
  EXPECT_EQ(displayRefreshes, 0);
  rt.step();
  // The old place is only marked for destruction on arrival, so the holder may still count it
  // until this frame has ended.
  EXPECT_EQ(zone->childCount(), 1u);  // the old place is gone at the end of the frame

  rt.steps(38);  // 1.42 s after the charge
  EXPECT_EQ(displayRefreshes, 0);
  // Counted from the charge this is frame 93, or 1.55 s. The refresh waits another 0.75 s after
  // the arrival, so the two waits follow each other and do not run side by side.
  rt.steps(8);  // past 1.5 s: 0.75 s after the arrival
  EXPECT_EQ(displayRefreshes, 1);
  // The refresh only shows the balance; the cost is not taken a second time.
  EXPECT_EQ(timer->GetActionPoint(), 12);
}

TEST_F(PlacesTest, TripShortOfPointsDoesNothing) {
  pm->GameScenesList = {placeNamed("宿舍"), placeNamed("图书馆")};
  pm->LeaveTableBackToDormitory();
  int hookRuns = 0;
  pm->AddPlaceChangeEvent([&] { ++hookRuns; });
  timer->SetActionPoint(5);
  pm->GoPlace("图书馆", 8);
  // Two seconds are longer than both waits of a trip together, so a refused trip that still
  // arrived or refreshed late would be noticed.
  runFor(2);
  EXPECT_EQ(timer->GetActionPoint(), 5);
  EXPECT_EQ(current()->PlaceName, "宿舍");
  EXPECT_EQ(placeText->text, "宿舍");
  EXPECT_EQ(hookRuns, 0);
}

// A player who spent the day's points away from home can still reach the bed: the trip back to
// the dormitory takes what is left, every other trip is refused as before.
TEST_F(PlacesTest, TheWayHomeIsNeverBarredAndTakesWhatIsLeft) {
  pm->GameScenesList = {placeNamed("宿舍"), placeNamed("操场"), placeNamed("酒吧")};
  struct Case {
    int balance;
    int cost;
    const char* afterTheBar;  // where a trip to the bar leaves the player
    int leftAtHome;
  };
  // In the first row 3 points cannot pay 10, so the bar is refused, and the way home takes the 3
  // and leaves 0. In the last row both trips are paid in full: 20 - 6 = 14, then 14 - 6 = 8.
  const Case cases[] = {{3, 10, "操场", 0}, {0, 6, "操场", 0}, {20, 6, "酒吧", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + " points, trips of " + std::to_string(c.cost));
    // A free trip puts the player away from home at the start of each round. The balance is set
    // only after it has ended, so nothing of that trip mixes with the numbers under test.
    pm->GoPlace("操场", 0);
    runFor(2);
    timer->SetActionPoint(c.balance);
    pm->GoPlace("酒吧", c.cost);
    runFor(2);
    EXPECT_EQ(current()->PlaceName, c.afterTheBar);
    pm->GoPlace("宿舍", c.cost);
    runFor(2);
    EXPECT_EQ(current()->PlaceName, "宿舍");
    EXPECT_EQ(placeText->text, "宿舍");
    EXPECT_EQ(timer->GetActionPoint(), c.leftAtHome);
  }
}

TEST_F(PlacesTest, TripToAPlaceWithoutTemplateKeepsTheCurrentPlace) {
  pm->GameScenesList = {placeNamed("宿舍")};
  pm->LeaveTableBackToDormitory();
  // Capture starts before the trip and ends after its whole run, so the error is found whether it
  // is logged at departure or on arrival.
  engine::Log::startCapture();
  pm->GoPlace("火星", 1);
  runFor(1.5f);
  EXPECT_TRUE(engine::Log::contains("火星", engine::LogLevel::Error));
  engine::Log::stopCapture();
  // The old place must not be removed before the new one is known to exist; otherwise the player
  // would be left with no place at all.
  ASSERT_NE(current(), nullptr);
  EXPECT_EQ(current()->PlaceName, "宿舍");
}

TEST_F(PlacesTest, ClosingTheDeskGoesToTheDormitoryWithoutHookOrNameChange) {
  // The dormitory is second in the list here, so it has to be found by its name and not by its
  // position.
  pm->GameScenesList = {placeNamed("操场"), placeNamed("宿舍")};
  placeText->text = "操场";
  timer->SetActionPoint(30);
  int hookRuns = 0;
  pm->AddPlaceChangeEvent([&] { ++hookRuns; });
  pm->LeaveTableBackToDormitory();
  // No frame has run since the call: unlike a trip, the return from the desk is done at once, and
  // the checks below show that it costs nothing.
  ASSERT_NE(current(), nullptr);
  EXPECT_EQ(current()->PlaceName, "宿舍");
  EXPECT_EQ(placeText->text, "操场");
  EXPECT_EQ(hookRuns, 0);
  EXPECT_EQ(timer->GetActionPoint(), 30);
  // The player does not go to x 0 as after a trip but to a fixed spot of its own; the height of -2
  // is kept as there.
  EXPECT_FLOAT_EQ(player->transform().localPosition.x, -1.035f);
  EXPECT_FLOAT_EQ(player->transform().localPosition.y, -2);
}

TEST_F(PlacesTest, StartShowsTheHeldPlaceAndTheDayPassResetsThePlaceName) {
  pm->GameScenesList = {placeNamed("宿舍"),
                        placeNamed("操场", "<Group Type=\"Event\"><Label Name=\"L\"/></Group>")};
  // The place is put into the holder directly, without the manager, so the manager has to find it
  // when it starts and make it current.
  buildPlace(zone, pm->GameScenesList[1]);
  // Building alone leaves each label visible; the rules are applied only when the place is shown,
  // and this rule then hides L.
  EXPECT_TRUE(zone->findDeep("L")->activeSelf());
  rt.step();  // the managers start
  ASSERT_NE(current(), nullptr);
  EXPECT_EQ(current()->PlaceName, "操场");
  EXPECT_FALSE(zone->findDeep("L")->activeSelf());  // rules applied when shown

  placeText->text = "操场";
  // Firing the event directly runs what is attached to the day pass without playing a day. It
  // comes after the first step, once the managers have started.
  timer->AfterDayPassEvent.invoke();
  EXPECT_EQ(placeText->text, "宿舍");
}

TEST(PlaceManagerTest, DiscountOnlyRises) {
  engine::Runtime rt;
  rt.scenes().registerScene("s", [](engine::Scene&) {});
  rt.scenes().loadNow("s");
  auto* pm = GameObject::create("pm")->addComponent<PlaceManager>();
  struct Case {
    float offer, after;
  };
  // The order of the rows matters because the factor carries over: 0.2 is taken, 0.1 is ignored,
  // 0.2 changes nothing and 0.35 is taken. A weaker discount can thus never undo a better one.
  for (Case c : {Case{0.2f, 0.2f}, Case{0.1f, 0.2f}, Case{0.2f, 0.2f}, Case{0.35f, 0.35f}}) {
    pm->Set行动力减少系数(c.offer);
    EXPECT_FLOAT_EQ(pm->行动力减少系数, c.after) << "offer " << c.offer;
  }
}

TEST(PlaceManagerTest, DistanceIsTruncatedPlusOne) {
  engine::Runtime rt;
  rt.scenes().registerScene("s", [](engine::Scene&) {});
  rt.scenes().loadNow("s");
  auto* a = GameObject::create("a")->addComponent<PlaceIcon>();
  auto* b = GameObject::create("b")->addComponent<PlaceIcon>();
  struct Case {
    engine::Vec2 from, to;
    int distance;
  };
  // The straight-line distance loses its fraction and gains 1: from (0, 0) to (3, 4) is 5, so 6,
  // and 2.9 becomes 3. The same point gives 1, never 0, so a trip always has a length to charge
  // for.
  const Case cases[] = {{{0, 0}, {0, 0}, 1},    {{0, 0}, {0.5f, 0}, 1}, {{1, 1}, {1, 3.9f}, 3},
                        {{0, 0}, {2.9f, 0}, 3}, {{0, 0}, {3, 4}, 6},    {{-2, 0}, {2, 0}, 5}};
  for (const Case& c : cases) {
    a->PlacePoint = c.from;
    b->PlacePoint = c.to;
    EXPECT_EQ(PlaceManager::DistanceBetweenPlaces(*a, *b), c.distance);
    // Measured the other way round the distance must be the same, so that going and coming back
    // cost the same.
    EXPECT_EQ(PlaceManager::DistanceBetweenPlaces(*b, *a), c.distance);
  }
}

}  // namespace
}  // namespace game
