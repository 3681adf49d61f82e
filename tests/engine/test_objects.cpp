// The object tree, component lifecycle, handles, destruction and single instances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

std::vector<std::string>* g_events = nullptr;

// Records every lifecycle call with its object's name.
class Recorder : public Component {
 public:
  void awake() override { log("awake"); }
  void onEnable() override { log("enable"); }
  void onDisable() override { log("disable"); }
  void start() override { log("start"); }
  void update() override { log("update"); }
  void lateUpdate() override { log("late"); }
  void onDestroy() override { log("destroy"); }

 private:
  void log(const char* what) {
    if (g_events) g_events->push_back(gameObject().name() + ":" + what);
  }
};

class Manager : public Component {
 public:
  static inline InstanceSlot<Manager> Instance;
  void awake() override { Instance.claim(this); }
};

struct ObjectsTest : ::testing::Test {
  Runtime rt;
  std::vector<std::string> events;
  void SetUp() override {
    g_events = &events;
    rt.scenes().registerScene("empty", [](Scene&) {});
    rt.scenes().loadNow("empty");
  }
  void TearDown() override { g_events = nullptr; }
};

}  // namespace

TEST_F(ObjectsTest, LifecycleRunsInOrderAcrossFrames) {
  GameObject* o = GameObject::create("a");
  o->addComponent<Recorder>();
  EXPECT_EQ(events, (std::vector<std::string>{"a:awake", "a:enable"}));
  events.clear();
  rt.step();
  rt.step();
  EXPECT_EQ(events,
            (std::vector<std::string>{"a:start", "a:update", "a:late", "a:update", "a:late"}));
  events.clear();
  o->destroy();
  EXPECT_NE(o->getComponent<Recorder>(), nullptr);  // still usable until the frame ends
  rt.step();
  EXPECT_EQ(events, (std::vector<std::string>{"a:update", "a:late", "a:disable", "a:destroy"}));
}

TEST_F(ObjectsTest, InactiveObjectsWakeWhenFirstActivated) {
  GameObject* parent = GameObject::create("p");
  parent->setActive(false);
  GameObject* child = GameObject::create("c", parent);
  child->addComponent<Recorder>();
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  rt.step();
  EXPECT_TRUE(events.empty());  // no start or update while inactive
  parent->setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"c:awake", "c:enable"}));
  rt.step();
  EXPECT_EQ(events.back(), "c:late");
  EXPECT_EQ(events[2], "c:start");
}

TEST_F(ObjectsTest, TreeKeepsChildOrderAndFindsByPath) {
  GameObject* root = GameObject::create("root");
  GameObject* a = GameObject::create("a", root);
  GameObject* b = GameObject::create("b", root);
  GameObject* deep = GameObject::create("x", GameObject::create("inner", a));
  EXPECT_EQ(root->child(0), a);
  EXPECT_EQ(root->child(1), b);
  b->setAsFirstSibling();
  EXPECT_EQ(root->child(0), b);
  EXPECT_EQ(root->find("a/inner/x"), deep);
  EXPECT_EQ(root->find("a/missing"), nullptr);
  EXPECT_EQ(root->findDeep("x"), deep);
  deep->setParent(b);
  EXPECT_EQ(root->find("b/x"), deep);
  root->setParent(deep);  // a cycle is refused
  EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(ObjectsTest, HandlesKnowWhenTheirObjectIsGone) {
  GameObject* parent = GameObject::create("p");
  GameObject* child = GameObject::create("c", parent);
  auto* rec = child->addComponent<Recorder>();
  Handle<GameObject> hc(child);
  Handle<Recorder> hr(rec);
  parent->destroy();
  EXPECT_TRUE(hc);
  rt.step();
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hr);
  EXPECT_EQ(hr.get(), nullptr);
}

TEST_F(ObjectsTest, FirstInstanceWinsAndAnUnloadedOneCountsAsNone) {
  rt.scenes().registerScene("world", [](Scene&) {
    GameObject::create("first")->addComponent<Manager>();
    GameObject::create("second")->addComponent<Manager>();
  });
  rt.scenes().loadNow("world");
  ASSERT_TRUE(Manager::Instance);
  EXPECT_EQ(Manager::Instance->gameObject().name(), "first");
  Handle<Manager> old(Manager::Instance.get());
  rt.scenes().loadNow("world");
  EXPECT_FALSE(old);
  ASSERT_TRUE(Manager::Instance);
  EXPECT_EQ(Manager::Instance->gameObject().name(), "first");
}

TEST_F(ObjectsTest, KeptObjectsSurviveSceneLoads) {
  GameObject* kept = GameObject::create("kept");
  GameObject* lost = GameObject::create("lost");
  rt.scenes().dontDestroyOnLoad(kept);
  Handle<GameObject> hk(kept), hl(lost);
  rt.scenes().loadScene("empty");
  EXPECT_TRUE(hl);  // a load takes effect in the next frame
  rt.step();
  EXPECT_TRUE(hk);
  EXPECT_FALSE(hl);
}

TEST_F(ObjectsTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  rt.scenes().registerScene("next", [](Scene&) { GameObject::create("built"); });
  auto op = rt.scenes().loadSceneAsync("next");
  op->allowSceneActivation = false;
  for (int i = 0; i < 10; ++i) rt.step();
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(rt.scenes().activeScene()->name(), "empty");
  op->allowSceneActivation = true;
  rt.step();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_NE(rt.scenes().activeScene()->findRoot("built"), nullptr);
}

TEST_F(ObjectsTest, UnknownSceneIsReportedDoneWithoutChange) {
  auto op = rt.scenes().loadSceneAsync("nowhere");
  EXPECT_TRUE(op->isDone);
  rt.step();
  EXPECT_EQ(rt.scenes().activeScene()->name(), "empty");
}

TEST_F(ObjectsTest, RectanglesFollowAnchorsAndOffsets) {
  GameObject* canvas = GameObject::createUi("canvas", nullptr);
  canvas->transform().anchorMin = canvas->transform().anchorMax = {0, 0};
  canvas->transform().pivot = {0, 0};
  canvas->transform().sizeDelta = {1280, 720};
  GameObject* panel = GameObject::createUi("panel", canvas);
  panel->transform().stretch();
  panel->transform().setOffsetMin({10, 20});
  panel->transform().setOffsetMax({-30, -40});
  Rect r = panel->transform().worldRect();
  EXPECT_FLOAT_EQ(r.x, 10);
  EXPECT_FLOAT_EQ(r.y, 20);
  EXPECT_FLOAT_EQ(r.w, 1280 - 40);
  EXPECT_FLOAT_EQ(r.h, 720 - 60);
  GameObject* box = GameObject::createUi("box", panel);
  box->transform().sizeDelta = {100, 50};
  box->transform().anchoredPosition = {5, 0};
  panel->transform().localScale = {0.5f, 0.5f};
  Rect b = box->transform().worldRect();
  EXPECT_FLOAT_EQ(b.w, 50);
  EXPECT_FLOAT_EQ(b.h, 25);
  EXPECT_NEAR(b.center().x, r.center().x + 2.5f, 1e-3);
}
