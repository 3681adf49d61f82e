// The campus map app: trip costs and their text, selection and the go button, dragging within
// bounds, the event labels of the icons, and the phone that opens the map.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "characters/EventManager.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/places/GameScenes.h"
#include "core/places/MapApp.h"
#include "core/places/PlaceIcon.h"
#include "core/places/PlaceManager.h"
#include "core/stand_ins.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "phone/PhonePanel.h"

namespace game {
namespace {

using engine::GameObject;

// The expected costs fit twice the distance, cut by the factor, with the fraction dropped and a
// floor of 1. Distance 3 at 0.2 gives 6 * 0.8 = 4.8, so 4; distance 1 at 0.6 gives 0.8, which
// would truncate to 0 and is raised to 1.
TEST(MapCostTest, CostIsDiscountedTruncatedAndNeverFree) {
  struct Case {
    int distance;
    float factor;
    int cost;
    // With a factor of 0 the text holds one plain number. With a discount it holds the full price
    // in red, an arrow and the reduced price in green, so the colour tags are part of what is
    // compared.
    const char* text;
  };
  const Case cases[] = {
      {1, 0, 2, "行动力消耗：2"},
      {5, 0, 10, "行动力消耗：10"},
      {5, 0.3f, 7, "行动力消耗：<color=#ff0000ff>10</color>→<color=#008000ff>7</color>"},
      {3, 0.2f, 4, "行动力消耗：<color=#ff0000ff>6</color>→<color=#008000ff>4</color>"},
      {1, 0.6f, 1, "行动力消耗：<color=#ff0000ff>2</color>→<color=#008000ff>1</color>"},
      {2, 0.99f, 1, "行动力消耗：<color=#ff0000ff>4</color>→<color=#008000ff>1</color>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.distance) + " at " + std::to_string(c.factor));
    EXPECT_EQ(MapApp::TripCost(c.distance, c.factor), c.cost);
    EXPECT_EQ(MapApp::CostText(c.distance, c.factor, c.cost), c.text);
  }
}

// Points far apart, or not numbers at all, make a long trip (or the shortest), never an
// overflow in the distance, the cost or its text.
TEST(MapCostTest, DistancesAndCostsOfAnyPointsStayWholeNumbers) {
  struct Case {
    engine::Vec2 a, b;
    int distance;
  };
  // The first row is the plain case: 2.9 truncates to 2, plus 1 is 3. A gap of 2147483648 is
  // already one more than an int can hold, and 3e38 minus -3e38 overflows a float to infinity, so
  // both must stop at INT_MAX. A NaN coordinate falls to the shortest distance, 1.
  const Case cases[] = {
      {{0, 0}, {2.9f, 0}, 3},
      {{-2147483648.0f, 0}, {0, 0}, INT_MAX},
      {{-2147483648.0f, -2147483648.0f}, {2147483648.0f, 2147483648.0f}, INT_MAX},
      {{-3e38f, 0}, {3e38f, 0}, INT_MAX},
      {{NAN, 0}, {0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a.x) + " to " + std::to_string(c.b.x));
    // These icons are plain locals with no scene or game object behind them, so the distance has
    // to be worked out from PlacePoint alone.
    PlaceIcon from, to;
    from.PlacePoint = c.a;
    to.PlacePoint = c.b;
    const int d = PlaceManager::DistanceBetweenPlaces(from, to);
    EXPECT_EQ(d, c.distance);
    EXPECT_GE(MapApp::TripCost(d, 0), 1);
  }
  // Doubling INT_MAX does not fit an int, so the cost stays at INT_MAX instead of wrapping to a
  // negative number.
  EXPECT_EQ(MapApp::TripCost(INT_MAX, 0), INT_MAX);
  // The full price in the text is 2 * 2147483647 = 4294967294, so the text needs a type wider than
  // int for it, although the cost itself is held at INT_MAX.
  EXPECT_EQ(MapApp::CostText(INT_MAX, 0.5f, 1),
            "行动力消耗：<color=#ff0000ff>4294967294</color>→<color=#008000ff>1</color>");
}

TEST(MapCostTest, OnlyAlwaysOpenPlacesMayBeVisited) {
  // The first place keeps its default open type, which is the one that allows a visit; the second
  // gets the value 1 and must be refused with a logged error.
  PlaceData open, other;
  other.placeOpenType = static_cast<PlaceOpenType>(1);
  EXPECT_TRUE(MapApp::IfCanGoThere(open));
  engine::Log::startCapture();
  EXPECT_FALSE(MapApp::IfCanGoThere(other));
  EXPECT_TRUE(engine::Log::contains("Error", engine::LogLevel::Error));
  engine::Log::stopCapture();
}

// A world with three places and the map window over the dormitory.
class MapAppTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
  PlaceManager* pm = nullptr;
  Timer* timer = nullptr;
  EventManager* events = nullptr;
  GameObject* canvas = nullptr;
  // Tests that close and reopen the map must assign the new window here, because the helpers below
  // find the app, the icons and the button through this pointer.
  GameObject* window = nullptr;
  MapAppData data;

  void SetUp() override {
    rt.scenes().registerScene("world", [](engine::Scene&) {});
    rt.scenes().loadNow("world");
    // GlobalMemery is static and outlives a test, so it is reset here and again in TearDown;
    // otherwise one test's state would leak into the next.
    GlobalMemery::GameBeggin();
    canvas = GameObject::createUi("Canvas", nullptr);
    canvas->addComponent<engine::ui::Canvas>();
    GameObject* managers = GameObject::create("Managers");
    timer = managers->addComponent<Timer>();
    pm = managers->addComponent<PlaceManager>();
    pm->GameZone = GameObject::create("GameZone");
    events = managers->addComponent<EventManager>();
    for (const char* name : {"宿舍", "操场", "图书馆"}) {
      PlaceData d;
      d.PlaceName = name;
      pm->GameScenesList.push_back(d);
    }
    // Makes 宿舍 the current place before the window is built, since the map works out the
    // protagonist's icon from the current place as it opens.
    pm->LeaveTableBackToDormitory();

    pugi::xml_document doc;
    doc.load_string(R"(
      <MapApp Xmax="50" Xmin="-50" Ymax="30" Ymin="-30">
        <Icon PlaceName="宿舍" PointX="0" PointY="0" X="-600" Y="-500"/>
        <Icon PlaceName="操场" PointX="4" PointY="0" X="600" Y="-500"/>
        <Icon PlaceName="图书馆" PointX="0.5" PointY="0" X="600" Y="500"/>
      </MapApp>)");
    // The document dies at the end of SetUp while the parsed data is used again for later windows,
    // so the data must not point back into the document.
    data = parseMapApp(doc.first_child());
    window = buildMapApp(canvas, data);
  }
  void TearDown() override { GlobalMemery::GameBeggin(); }

  MapApp* app() { return window->getComponentInChildren<MapApp>(); }
  GameObject* icon(const std::string& name) { return window->findDeep(name); }
  // A failed ASSERT leaves only this helper, not the calling test, which goes on with its next
  // line. The name is passed along so that the failure says which icon did not take the click.
  void tapIcon(const std::string& name) {
    ASSERT_TRUE(icon(name)->getComponent<engine::ui::Button>()->click()) << name;
  }
  // The result of the click is ignored because some tests press the button when no trip may start.
  void pressGo() { window->findDeep("GoButton")->getComponent<engine::ui::Button>()->click(); }
  const std::string& nameText() { return app()->ShowPlaceNameText->text; }
  const std::string& costText() { return app()->ShowTimeSpentText->text; }
};

TEST_F(MapAppTest, ParsesTheAuthoredMap) {
  ASSERT_EQ(data.Icons.size(), 3u);
  EXPECT_EQ(data.Icons[2].PlaceName, "图书馆");
  // An icon has two positions: PointX and PointY give the point used for distances, while X and Y
  // place it on the drawn map. Mixing them up would turn a gap of 4 into one of 1200.
  EXPECT_FLOAT_EQ(data.Icons[2].PlacePoint.x, 0.5f);
  EXPECT_FLOAT_EQ(data.Icons[1].PositionOnMap.x, 600);
  EXPECT_FLOAT_EQ(data.Xmax, 50);
  EXPECT_FLOAT_EQ(data.Ymin, -30);
}

TEST_F(MapAppTest, TappingAnIconShowsNameAndCost) {
  struct Case {
    const char* place;
    float factor;
    int cost;
    const char* text;
  };
  const Case cases[] = {
      {"图书馆", 0, 2, "行动力消耗：2"},  // 0.5 apart: distance 1
      {"操场", 0, 10, "行动力消耗：10"},  // 4 apart: distance 5
      {"操场", 0.3f, 7, "行动力消耗：<color=#ff0000ff>10</color>→<color=#008000ff>7</color>"},
      {"宿舍", 0, 2, "行动力消耗：2"},  // the place where the protagonist is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " at " + std::to_string(c.factor));
    // The factor is written directly because its setter only accepts higher values, and the last
    // row has to go back from 0.3 to 0. It also shows that the factor is read on each tap, not
    // once when the map opens.
    pm->行动力减少系数 = c.factor;
    tapIcon(c.place);
    EXPECT_EQ(nameText(), std::string("地点：") + c.place);
    EXPECT_EQ(costText(), c.text);
    EXPECT_EQ(app()->timeSpend, c.cost);
    EXPECT_EQ(app()->CurrentSelectPlaceIcon, icon(c.place)->getComponent<PlaceIcon>());
  }
}

TEST_F(MapAppTest, GoButtonTravelsOnlyToAnotherSelectedPlace) {
  ASSERT_EQ(app()->CurrentPlaceIcon, icon("宿舍")->getComponent<PlaceIcon>());
  const int start = timer->GetActionPoint();
  pressGo();  // nothing selected
  tapIcon("宿舍");
  pressGo();  // the current place
  // A trip takes 0.75 s, about 45 frames, so after 100 frames a trip wrongly started by either
  // press would have arrived and shown up in the checks below.
  rt.steps(100);
  EXPECT_EQ(timer->GetActionPoint(), start);
  EXPECT_EQ(pm->CurrentGameScene->PlaceName, "宿舍");

  tapIcon("操场");
  pressGo();
  // The cost is taken on the press, before any frame runs: 4 apart is distance 5, so 10 points.
  // The arrival is checked only after the 50 frames that follow.
  EXPECT_EQ(timer->GetActionPoint(), start - 10);
  rt.steps(50);
  EXPECT_EQ(pm->CurrentGameScene->PlaceName, "操场");
}

TEST_F(MapAppTest, ReopeningClearsTheLastSelection) {
  tapIcon("操场");
  pressGo();
  rt.steps(100);
  ASSERT_EQ(pm->CurrentGameScene->PlaceName, "操场");
  tapIcon("图书馆");
  // Destruction completes at the end of the frame, so one step runs before the new window is
  // built; otherwise two maps would hang under the canvas at once.
  window->destroy();
  rt.step();
  window = buildMapApp(canvas, data);
  EXPECT_EQ(app()->CurrentPlaceIcon, icon("操场")->getComponent<PlaceIcon>());
  // 图书馆 was tapped just before closing, so a selection that survived would show here, and the
  // press below would then spend points and travel.
  EXPECT_EQ(app()->CurrentSelectPlaceIcon, nullptr);
  EXPECT_EQ(app()->timeSpend, 0);
  EXPECT_EQ(nameText(), "");
  EXPECT_EQ(costText(), "");
  const int before = timer->GetActionPoint();
  pressGo();
  rt.steps(100);
  EXPECT_EQ(timer->GetActionPoint(), before);
  EXPECT_EQ(pm->CurrentGameScene->PlaceName, "操场");
}

TEST_F(MapAppTest, DragFollowsThePointerAndRefusesStepsPastABound) {
  GameObject* map = &app()->gameObject();
  // Moves the pointer in five equal parts with a frame after each, because the bounds are checked
  // per step. A single jump would be accepted or refused as a whole and would not show where the
  // map stops.
  auto drag = [&](engine::Vec2 from, engine::Vec2 by) {
    rt.input().pointerDown(from);
    rt.step();
    for (int i = 1; i <= 5; ++i) {
      rt.input().pointerMove(from + by * (static_cast<float>(i) / 5));
      rt.step();
    }
    rt.input().pointerUp(from + by);
    rt.step();
  };
  // The press lands at the middle of the map, well away from the icons near its corners. The
  // centre is asked for again before each later drag because the map has moved.
  const engine::Vec2 onMap = engine::ui::screenCenter(*map);
  drag(onMap, {40, 20});
  EXPECT_EQ(map->transform().anchoredPosition, (engine::Vec2{40, 20}));
  // Steps of 8: x reaches 48 and the next step (56) is refused, not cut at 50; y likewise.
  drag(engine::ui::screenCenter(*map), {40, 40});
  EXPECT_EQ(map->transform().anchoredPosition, (engine::Vec2{48, 28}));
  drag(engine::ui::screenCenter(*map), {-40, -40});
  // The drag starts from the shown position: 48 - 40 = 8 and 28 - 40 = -12. The steps refused
  // before leave no hidden offset that would have to be undone first.
  EXPECT_EQ(map->transform().anchoredPosition, (engine::Vec2{8, -12}));
}

TEST_F(MapAppTest, IconEventLabelNamesTodaysEvents) {
  events->PlaceEventList = {testing::eventsOnToday("操场", {"义卖", "讲座"}),
                            testing::eventsOnToday("图书馆", {})};
  // Having events today is not enough to show a label; it stays hidden until ShowEventLabel or a
  // tap refreshes it.
  for (const char* name : {"宿舍", "操场", "图书馆"})
    EXPECT_FALSE(icon(name)->getComponent<PlaceIcon>()->eventLabel->activeSelf()) << name;
  struct Case {
    const char* place;
    bool shown;
    const char* text;
  };
  // The three rows cover a place with two events, joined by a full-width comma, a place listed
  // with no events, and a place with no entry at all. The last two must both leave the label
  // hidden.
  for (Case c :
       {Case{"操场", true, "义卖，讲座"}, Case{"图书馆", false, ""}, Case{"宿舍", false, ""}}) {
    SCOPED_TRACE(c.place);
    auto* pi = icon(c.place)->getComponent<PlaceIcon>();
    pi->ShowEventLabel();
    EXPECT_EQ(pi->eventLabel->activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(pi->eventLabel->getComponentInChildren<engine::ui::Text>(true)->text, c.text);
    }
  }
  // Tapping an icon names its events too.
  for (const char* name : {"宿舍", "操场"}) icon(name)->getComponent<PlaceIcon>()->ShowEventLabel();
  // The event is added after the dormitory's label was last refreshed as hidden, so the label can
  // only appear if the tap itself refreshes it.
  events->PlaceEventList.push_back(testing::eventsOnToday("宿舍", {"迎新"}));
  tapIcon("宿舍");
  auto* dorm = icon("宿舍")->getComponent<PlaceIcon>();
  EXPECT_TRUE(dorm->eventLabel->activeSelf());
  EXPECT_EQ(dorm->eventLabel->getComponentInChildren<engine::ui::Text>(true)->text, "迎新");
  events->PlaceEventList.pop_back();

  // Once the day's events are over the label goes away again.
  events->PlaceEventList.clear();
  auto* pi = icon("操场")->getComponent<PlaceIcon>();
  pi->ShowEventLabel();
  EXPECT_FALSE(pi->eventLabel->activeSelf());
}

TEST_F(MapAppTest, PhoneOpensTheMapAndClosesOnArrivalOrCloseButton) {
  // In this test the phone opens the map, so the fixture's own window goes first. The helpers must
  // not be used again until window is set from CurrentApp.
  window->destroy();
  GameObject* phoneObj = buildPhonePanel(canvas);
  registerMapApp(*phoneObj->getComponent<PhonePanel>(), data);
  // The panel hides itself during this first frame, which is why the phone object is inactive
  // before the map is opened.
  rt.step();
  auto* phone = PhonePanel::Instance.get();
  ASSERT_NE(phone, nullptr);
  EXPECT_FALSE(phoneObj->activeSelf());

  phone->OpenMap();
  ASSERT_TRUE(phone->CurrentApp);
  window = phone->CurrentApp.get();
  EXPECT_TRUE(phoneObj->activeSelf());
  window->findDeep("CloseApp")->getComponent<engine::ui::Button>()->click();
  EXPECT_FALSE(phoneObj->activeSelf());
  // The close button hides the phone at once, but the app object is only gone after the frame
  // ends; CurrentApp then tests as false by itself.
  rt.step();
  EXPECT_FALSE(phone->CurrentApp);

  // The phone's own map button opens a fresh map, and arriving somewhere closes the phone.
  phone->ShowIn();
  phoneObj->findDeep("MapIcon")->getComponent<engine::ui::Button>()->click();
  ASSERT_TRUE(phone->CurrentApp);
  window = phone->CurrentApp.get();
  tapIcon("图书馆");
  pressGo();
  // The phone stays open while the trip is under way. It closes on arrival, which the 50 frames
  // below cover, since 0.75 s is about 45 frames.
  EXPECT_TRUE(phoneObj->activeSelf());
  rt.steps(50);
  EXPECT_EQ(pm->CurrentGameScene->PlaceName, "图书馆");
  EXPECT_FALSE(phoneObj->activeSelf());
}

}  // namespace
}  // namespace game
