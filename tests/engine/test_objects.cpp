// The object tree, component lifecycle, handles, destruction and single instances.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

// Recorder components are created by addComponent with no arguments, so they reach the running
// test's list through this pointer. SetUp points it at the fixture's vector and TearDown clears
// it.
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
    // The null check covers callbacks that arrive after TearDown: the fixture destroys `events`
    // before `rt`, so a call made while the runtime goes down would otherwise write to a dead
    // vector.
    if (g_events) g_events->push_back(gameObject().name() + ":" + what);
  }
};

class Manager : public Component {
 public:
  // One slot for the whole process, outliving each test's Runtime. It therefore has to read as
  // empty once the manager it holds is gone, not only when it was never claimed.
  static inline InstanceSlot<Manager> Instance;
  // Runs inside addComponent when the object is active, so the order of creation decides who
  // claims first. A later claim leaves a live holder in place.
  void awake() override { Instance.claim(this); }
};

struct ObjectsTest : ::testing::Test {
  Runtime rt;
  std::vector<std::string> events;
  void SetUp() override {
    g_events = &events;
    // The builder creates nothing, so loading "empty" again later in a test leaves a scene without
    // the objects the test had made.
    rt.scenes().registerScene("empty", [](Scene&) {});
    // Loaded at once, without a step, so that a scene is active before the test body creates its
    // first object.
    rt.scenes().loadNow("empty");
  }
  void TearDown() override { g_events = nullptr; }
};

}  // namespace

TEST_F(ObjectsTest, LifecycleRunsInOrderAcrossFrames) {
  GameObject* o = GameObject::create("a");
  o->addComponent<Recorder>();
  // Both calls come from inside addComponent, before any frame has run.
  EXPECT_EQ(events, (std::vector<std::string>{"a:awake", "a:enable"}));
  events.clear();
  rt.step();
  // The second frame shows that start is not repeated: it adds only update and late.
  rt.step();
  EXPECT_EQ(events,
            (std::vector<std::string>{"a:start", "a:update", "a:late", "a:update", "a:late"}));
  events.clear();
  // This only queues the object. It takes part in the whole next frame, which is why update and
  // late come before disable and destroy below.
  o->destroy();
  EXPECT_NE(o->getComponent<Recorder>(), nullptr);  // still usable until the frame ends
  rt.step();
  EXPECT_EQ(events, (std::vector<std::string>{"a:update", "a:late", "a:disable", "a:destroy"}));
}

TEST_F(ObjectsTest, InactiveObjectsWakeWhenFirstActivated) {
  GameObject* parent = GameObject::create("p");
  // Hidden before the child exists, so the Recorder is added under an inactive ancestor and even
  // awake is held back.
  parent->setActive(false);
  GameObject* child = GameObject::create("c", parent);
  child->addComponent<Recorder>();
  EXPECT_TRUE(events.empty());
  // The child's own flag stays true; only the parent's state makes it inactive in the hierarchy.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  rt.step();
  EXPECT_TRUE(events.empty());  // no start or update while inactive
  // Awake and enable reach the child within this call, with no step needed.
  parent->setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"c:awake", "c:enable"}));
  rt.step();
  EXPECT_EQ(events.back(), "c:late");
  // Indexes 0 and 1 are the awake and enable from the activation, so start is the first thing the
  // frame itself adds.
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
  // The path starts below the object it is asked of, so "root" is not part of it. findDeep takes a
  // bare name and looks at any depth.
  EXPECT_EQ(root->find("a/inner/x"), deep);
  EXPECT_EQ(root->find("a/missing"), nullptr);
  EXPECT_EQ(root->findDeep("x"), deep);
  deep->setParent(b);
  EXPECT_EQ(root->find("b/x"), deep);
  // By now `deep` sits at root/b/x, so taking it as parent would close a loop.
  root->setParent(deep);  // a cycle is refused
  EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(ObjectsTest, HandlesKnowWhenTheirObjectIsGone) {
  GameObject* parent = GameObject::create("p");
  GameObject* child = GameObject::create("c", parent);
  auto* rec = child->addComponent<Recorder>();
  // Handles to the child and its component, while only the parent is destroyed below: both must
  // empty because the whole subtree goes.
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
  // Both the old and the new holder are called "first", so the name alone could not show that the
  // instance was replaced. This handle can.
  Handle<Manager> old(Manager::Instance.get());
  // The new "first" can claim the slot only if the unloaded one no longer counts as its holder.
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
  // Loading the scene that is already active still replaces its objects; being of the same name
  // does not make it a no-op.
  rt.scenes().loadScene("empty");
  EXPECT_TRUE(hl);  // a load takes effect in the next frame
  rt.step();
  EXPECT_TRUE(hk);
  EXPECT_FALSE(hl);
}

TEST_F(ObjectsTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  rt.scenes().registerScene("next", [](Scene&) { GameObject::create("built"); });
  auto op = rt.scenes().loadSceneAsync("next");
  // Set before any step, so none of the frames below can activate the scene.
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
  // The operation is already done before a frame runs. The step after it shows that no load was
  // left waiting.
  EXPECT_TRUE(op->isDone);
  rt.step();
  EXPECT_EQ(rt.scenes().activeScene()->name(), "empty");
}

TEST_F(ObjectsTest, RectanglesFollowAnchorsAndOffsets) {
  GameObject* canvas = GameObject::createUi("canvas", nullptr);
  // Anchors and pivot at zero put the canvas's lower-left corner at the origin, so the panel's
  // offsets can be read directly as world coordinates.
  canvas->transform().anchorMin = canvas->transform().anchorMax = {0, 0};
  canvas->transform().pivot = {0, 0};
  canvas->transform().sizeDelta = {1280, 720};
  GameObject* panel = GameObject::createUi("panel", canvas);
  panel->transform().stretch();
  panel->transform().setOffsetMin({10, 20});
  // With the anchors on the canvas's corners the offsets are insets: the width is 1280 - 10 - 30 =
  // 1240 and the height 720 - 20 - 40 = 660.
  panel->transform().setOffsetMax({-30, -40});
  Rect r = panel->transform().worldRect();
  EXPECT_FLOAT_EQ(r.x, 10);
  EXPECT_FLOAT_EQ(r.y, 20);
  EXPECT_FLOAT_EQ(r.w, 1280 - 40);
  EXPECT_FLOAT_EQ(r.h, 720 - 60);
  GameObject* box = GameObject::createUi("box", panel);
  box->transform().sizeDelta = {100, 50};
  box->transform().anchoredPosition = {5, 0};
  // Halves everything below the panel: the box goes from 100 x 50 to 50 x 25 and its offset of 5
  // becomes 2.5. The panel's own centre does not move, so `r`, taken before the scaling, still
  // serves for comparison.
  panel->transform().localScale = {0.5f, 0.5f};
  Rect b = box->transform().worldRect();
  EXPECT_FLOAT_EQ(b.w, 50);
  EXPECT_FLOAT_EQ(b.h, 25);
  EXPECT_NEAR(b.center().x, r.center().x + 2.5f, 1e-3);
}

// What is derived from a transform is kept between queries: whatever changed since (its own
// fields, an ancestor's, the parent itself), a query must answer as a tree built afresh with the
// same values does.
TEST_F(ObjectsTest, KeptRectanglesFollowEveryChange) {
  struct Tree {
    GameObject *canvas, *panel, *box, *other;
  };
  // Gives the same values at every call, so two trees differ only in when they were queried.
  auto build = [] {
    Tree t;
    t.canvas = GameObject::createUi("canvas", nullptr);
    t.canvas->transform().anchorMin = t.canvas->transform().anchorMax = {0, 0};
    t.canvas->transform().pivot = {0, 0};
    t.canvas->transform().sizeDelta = {1280, 720};
    t.panel = GameObject::createUi("panel", t.canvas);
    t.panel->transform().sizeDelta = {400, 300};
    t.box = GameObject::createUi("box", t.panel);
    t.box->transform().anchorMin = {0, 0};
    t.box->transform().anchorMax = {1, 0.5f};
    // The size adds to the span between the anchors: 400 - 20 = 380 wide and 300 * 0.5 + 10 = 160
    // high. The box thus depends on its parent's size as well as its place.
    t.box->transform().sizeDelta = {-20, 10};
    t.other = GameObject::createUi("other", t.canvas);
    // Placed away from where the panel is, so that moving something under it changes the answer.
    t.other->transform().anchoredPosition = {-300, 100};
    return t;
  };
  using Change = void (*)(Tree&);
  // The lambdas capture nothing, so a change can touch only the tree it is handed and does the
  // same to both.
  const std::pair<const char*, Change> changes[] = {
      {"box position",
       [](Tree& t) {
         t.box->transform().anchoredPosition = {7, -3};
       }},
      {"box size", [](Tree& t) { t.box->transform().sizeDelta.x = 50; }},
      {"box anchors",
       [](Tree& t) {
         t.box->transform().anchorMax = {0.5f, 1};
       }},
      {"box pivot",
       [](Tree& t) {
         t.box->transform().pivot = {0, 1};
       }},
      {"box rotation", [](Tree& t) { t.box->transform().localRotation = 30; }},
      {"box scale",
       [](Tree& t) {
         t.box->transform().localScale = {2, 0.5f};
       }},
      {"panel size",
       [](Tree& t) {
         t.panel->transform().sizeDelta = {600, 100};
       }},
      {"panel offsets",
       [](Tree& t) {
         t.panel->transform().setOffsetMax({80, 60});
       }},
      {"panel stretched", [](Tree& t) { t.panel->transform().stretch(); }},
      {"canvas scale",
       [](Tree& t) {
         t.canvas->transform().localScale = {0.5f, 0.5f};
       }},
      {"canvas position",
       [](Tree& t) {
         t.canvas->transform().localPosition = {9, 4, 0};
       }},
      {"new parent", [](Tree& t) { t.box->setParent(t.other); }},
      {"parent's new parent", [](Tree& t) { t.panel->setParent(t.other); }},
      {"world position",
       [](Tree& t) {
         // The local position has to be worked out through the ancestors, so this change also
         // reads the tree before writing to it.
         t.box->transform().setWorldPosition({100, 100});
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Tree kept = build();
    (void)kept.box->transform().worldRect();  // derived and kept
    change(kept);
    const Rect got = kept.box->transform().worldRect();
    // Built and changed before its first query, so nothing derived earlier can colour the expected
    // answer.
    Tree fresh = build();
    change(fresh);
    const Rect want = fresh.box->transform().worldRect();
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.w, want.w, 1e-3);
    EXPECT_NEAR(got.h, want.h, 1e-3);
    // Without this, the comparisons above would also pass if both trees answered with the same
    // local rectangle.
    EXPECT_NE(got, kept.box->transform().localRect()) << "a world rectangle, not a local one";
    // Destroying a canvas takes its whole tree along, and the step carries it out, so the next
    // change starts without leftovers.
    kept.canvas->destroy();
    fresh.canvas->destroy();
    rt.step();
  }
}

// Only components that are active and enabled are looked at by the start step: the others start
// once they first are, still in the order they were added.
TEST_F(ObjectsTest, HiddenComponentsStartWhenFirstShownInTheOrderTheyWereAdded) {
  GameObject* panel = GameObject::create("panel");
  panel->setActive(false);
  GameObject* early = GameObject::create("early", panel);
  early->addComponent<Recorder>();
  rt.step();
  GameObject* shown = GameObject::create("shown");
  auto* later = shown->addComponent<Recorder>();
  auto* off = GameObject::create("off")->addComponent<Recorder>();
  // Awake and enabled when added, but switched off before its first frame, so it must be missing
  // from the starts below.
  off->setEnabled(false);
  panel->setActive(true);  // after `shown` was added, but `early` was added first
  events.clear();
  rt.step();
  std::vector<std::string> starts;
  for (const auto& e : events)
    if (e.ends_with(":start")) starts.push_back(e);
  EXPECT_EQ(starts, (std::vector<std::string>{"early:start", "shown:start"}));

  // Shown and hidden again before its first frame: it starts when next shown, once.
  GameObject* flicker = GameObject::create("flicker");
  flicker->addComponent<Recorder>();
  flicker->setActive(false);
  rt.step();
  // `off` and `flicker` become ready before the same frame; `off` was added earlier, so it starts
  // first.
  off->setEnabled(true);
  flicker->setActive(true);
  later->setEnabled(false);
  later->setEnabled(true);  // started already: not again
  events.clear();
  // Two frames, so that a repeated start would show up in the second.
  rt.steps(2);
  starts.clear();
  for (const auto& e : events)
    if (e.ends_with(":start")) starts.push_back(e);
  EXPECT_EQ(starts, (std::vector<std::string>{"off:start", "flicker:start"}));

  // Started later than one added after it, it still updates before it: the update order is the
  // order they were added.
  GameObject* panel2 = GameObject::create("panel2");
  panel2->setActive(false);
  GameObject::create("first", panel2)->addComponent<Recorder>();
  GameObject::create("second")->addComponent<Recorder>();
  // "second" starts here, while "first" is still hidden and starts a frame later.
  rt.step();
  panel2->setActive(true);
  events.clear();
  rt.step();
  std::vector<std::string> updates;
  for (const auto& e : events)
    if (e == "first:update" || e == "second:update") updates.push_back(e);
  EXPECT_EQ(updates, (std::vector<std::string>{"first:update", "second:update"}));

  // One freed while waiting to start (its scene unloaded before the start step) never starts,
  // and nothing dangles.
  GameObject::create("gone")->addComponent<Recorder>();
  // The load waits for the next step, which frees "gone" after it was queued to start but before
  // the start step reaches it.
  rt.scenes().loadScene("empty");
  events.clear();
  rt.step();
  EXPECT_EQ(std::count(events.begin(), events.end(), "gone:start"), 0);
}

// Objects destroyed in one frame go one after the other: each one's callbacks see the earlier
// ones' handles empty and their subtrees already torn down, and each gets its callbacks once,
// whatever the order of parents and children in the frame.
TEST_F(ObjectsTest, ObjectsDestroyedTogetherGoOneAfterTheOther) {
  struct Watcher : Component {
    std::vector<Handle<GameObject>> earlier;
    // Points to a vector owned by the test, because the component itself is gone when the results
    // are read.
    std::vector<bool>* seen = nullptr;
    void onDestroy() override {
      for (auto& h : earlier) seen->push_back(static_cast<bool>(h));
    }
  };
  GameObject* list = GameObject::create("list");
  std::vector<GameObject*> items;
  for (int i = 0; i < 6; ++i) {
    GameObject* o = GameObject::create("item" + std::to_string(i), list);
    o->addComponent<Recorder>();
    items.push_back(o);
  }
  GameObject* child = GameObject::create("child", items[4]);
  child->addComponent<Recorder>();
  std::vector<bool> seen;
  auto* w = items[3]->addComponent<Watcher>();
  w->seen = &seen;
  // item1 and item0 are destroyed before item3, and item5 not at all, so the handles must read
  // false, false, true.
  w->earlier = {items[1], items[0], items[5]};
  rt.step();
  events.clear();

  // The order of these calls differs from the order of the children on purpose: the callbacks must
  // follow the calls.
  items[1]->destroy();
  child->destroy();  // before its parent
  items[4]->destroy();
  items[0]->destroy();
  items[3]->destroy();
  rt.step();
  std::vector<std::string> destroyed;
  for (const auto& e : events)
    if (e.ends_with(":destroy")) destroyed.push_back(e);
  EXPECT_EQ(destroyed, (std::vector<std::string>{"item1:destroy", "child:destroy", "item4:destroy",
                                                 "item0:destroy", "item3:destroy"}));
  EXPECT_EQ(seen, (std::vector<bool>{false, false, true}));
  // Of six items 0, 1, 3 and 4 are gone. Stops here on a wrong count, before the children are
  // asked for by index.
  ASSERT_EQ(list->childCount(), 2u);
  EXPECT_EQ(list->child(0), items[2]);
  EXPECT_EQ(list->child(1), items[5]);
  EXPECT_EQ(list->findDeep("child"), nullptr);

  // A parent first takes its queued child with it: the child's callbacks run once.
  GameObject* a = GameObject::create("a", list);
  GameObject* b = GameObject::create("b", a);
  b->addComponent<Recorder>();
  rt.step();
  events.clear();
  // The reverse of the case above: `b` is torn down along with `a`, and its own place in the queue
  // must then do nothing.
  a->destroy();
  b->destroy();
  rt.step();
  EXPECT_EQ(std::count(events.begin(), events.end(), "b:destroy"), 1);
  EXPECT_EQ(list->childCount(), 2u);
}
