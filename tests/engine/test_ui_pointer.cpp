// Pointer routing: clicks, blocking by groups, what is on top, hovering over the interface,
// toggles.
#include <vector>

#include "engine/Input.h"
#include "test_ui_support.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// Each test gets its own runtime and canvas from the fixture, so counters, listeners and objects
// do not carry over. A tap takes two frames, press then release, and its effects can be checked
// right after it.
struct UiPointer : UiFixture {};

TEST_F(UiPointer, ListenersRunInOrderAddedAndCanBeRemoved) {
  std::vector<int> calls;
  // No counter is passed, so the button starts without listeners and `calls` shows just those
  // added here.
  ui::Button* b = button("B", canvas, {100, 100, 200, 80}, nullptr);
  b->onClick.addListener([&] { calls.push_back(1); });
  b->onClick.addListener([&] {
    calls.push_back(2);
    // Added while running: not part of this click.
    b->onClick.addListener([&] { calls.push_back(9); });
  });
  b->onClick.addListener([&] { calls.push_back(3); });
  tap(b->gameObject());
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));

  calls.clear();
  // Also drops the listener that the first tap added, which would otherwise push 9 on the next
  // one.
  b->onClick.removeAllListeners();
  tap(b->gameObject());
  EXPECT_TRUE(calls.empty());
  b->onClick.addListener([&] { calls.push_back(4); });
  // A click from code runs the listeners at once, with no pointer and no frame, and reports
  // whether it went through.
  EXPECT_TRUE(b->click());
  EXPECT_EQ(calls, (std::vector<int>{4}));
}

TEST_F(UiPointer, AClickIsPressAndReleaseOnTheSameButton) {
  int a = 0, b = 0;
  button("A", canvas, {100, 100, 200, 100}, &a);
  button("B", canvas, {500, 100, 200, 100}, &b);
  const Vec2 onA{200, 150}, onB{600, 150}, empty{1000, 600};
  struct Case {
    const char* name;
    std::vector<Vec2> path;  // pressed at the first point, moved through, released at the last
    int clicksA, clicksB;
  };
  const Case cases[] = {
      {"press and release on A", {onA, onA}, 1, 0},
      {"press on A, release on B", {onA, onB}, 0, 0},
      {"press on B, release on A", {onB, onA}, 0, 0},
      {"leave A and come back before releasing", {onA, empty, onA}, 1, 0},
      {"press on nothing, release on A", {empty, onA}, 0, 0},
      {"press on A, release on nothing", {onA, empty}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    a = b = 0;
    press(c.path.front());
    // Only the points between the first and the last: a path of two skips the loop, and release()
    // itself carries the pointer to the end. {onA, empty, onA} moves once, to `empty`.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) moveTo(c.path[i]);
    release(c.path.back());
    // release() has stepped already; one more frame would bring out a click that came late or
    // twice.
    rt.step();
    EXPECT_EQ(a, c.clicksA);
    EXPECT_EQ(b, c.clicksB);
  }
}

TEST_F(UiPointer, CanvasGroupsAndInteractableDecideWhoGetsTheClick) {
  // A full-screen button behind a panel that holds a second button at the same spot.
  int back = 0, front = 0;
  // Lies under the tested spot in every row, so `over` stays true even when the panel lets the
  // pointer through.
  button("Back", canvas, {0, 0, 1280, 720}, &back);
  GameObject* panel = box("Panel", canvas, {100, 100, 400, 300});
  auto* group = panel->addComponent<ui::CanvasGroup>();
  GameObject* inner = box("Inner", panel, {0, 0, 400, 300});  // the group reaches grandchildren
  ui::Button* fb = button("Front", inner, {50, 50, 200, 100}, &front);
  // Panel at (100, 100) plus button at (50, 50) with size 200 x 100 puts the centre at (250, 200).
  const Vec2 spot = ui::screenCenter(fb->gameObject());

  struct Case {
    const char* name;
    bool groupEnabled, interactable, blocks, buttonInteractable;
    int front, back;
    bool over;
  };
  const Case cases[] = {
      {"plain", true, true, true, true, 1, 0, true},
      {"group not interactable", true, false, true, true, 0, 0, true},
      {"group lets the pointer through", true, true, false, true, 0, 1, true},
      {"disabled group has no effect", false, false, false, true, 1, 0, true},
      {"button not interactable still covers", true, true, true, false, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All four settings are written in each round, so no row inherits anything from the one
    // before.
    group->setEnabled(c.groupEnabled);
    group->interactable = c.interactable;
    group->blocksRaycasts = c.blocks;
    fb->interactable = c.buttonInteractable;
    front = back = 0;
    moveTo(spot);
    EXPECT_EQ(Input::isPointerOverInterface(), c.over);
    tap(spot);
    EXPECT_EQ(front, c.front);
    EXPECT_EQ(back, c.back);
    // click() skips the pointer, so `blocks` plays no part: in the row that lets the pointer
    // through it still succeeds, though the tap went to Back. It raises `front` too, so it has to
    // come after the counts are compared.
    EXPECT_EQ(fb->click(),
              c.groupEnabled ? c.interactable && c.buttonInteractable : c.buttonInteractable);
  }
}

TEST_F(UiPointer, TopmostTargetWins) {
  int first = 0, second = 0, child = 0, parent = 0, high = 0;
  const Rect spot{300, 300, 100, 100};
  ui::Button* b1 = button("First", canvas, spot, &first);
  button("Second", canvas, spot, &second);
  ui::Button* p = button("Parent", canvas, {600, 300, 200, 200}, &parent);
  // Covers (650, 350) to (750, 450) on the screen, so the tap at (700, 400) hits it and the one at
  // (610, 310) only its parent.
  button("Child", &p->gameObject(), {50, 50, 100, 100}, &child);
  const Vec2 overlap{350, 350};

  // Later siblings are drawn over earlier ones.
  tap(overlap);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);
  b1->gameObject().setAsLastSibling();
  tap(overlap);
  EXPECT_EQ(first, 1);

  // Children over their parent; the parent still takes the part the child leaves.
  tap({700, 400});
  tap({610, 310});
  EXPECT_EQ(child, 1);
  EXPECT_EQ(parent, 1);

  // A canvas with a higher sorting order is over one later in the tree, until it is turned off.
  GameObject* top = makeCanvas("Top", 5);
  canvas->setAsLastSibling();  // the first canvas is now later in the tree
  button("High", top, spot, &high);
  tap(overlap);
  EXPECT_EQ(high, 1);
  // Still 1: the tap reached High alone and was not passed on to what lies under it.
  EXPECT_EQ(first, 1);
  top->setActive(false);
  tap(overlap);
  EXPECT_EQ(first, 2);
}

TEST_F(UiPointer, WhatCoversThePointer) {
  int clicks = 0;
  ui::Button* b = button("Button", canvas, {100, 100, 200, 100}, &clicks);
  // A label over the button lets the pointer through; a clear image does not.
  GameObject* label = box("Label", &b->gameObject(), {0, 0, 200, 100});
  label->addComponent<ui::Text>()->text = "开始";
  GameObject* glass = imageBox("Glass", canvas, {600, 100, 200, 100});
  glass->getComponent<ui::Image>()->color = Color::clear();
  GameObject* hidden = imageBox("Hidden", canvas, {900, 100, 200, 100});
  hidden->setActive(false);

  struct Case {
    const char* name;
    Vec2 at;
    bool over;
    const GameObject* hit;
  };
  const Case cases[] = {
      {"label on a button", {200, 150}, true, &b->gameObject()},
      {"clear image", {700, 150}, true, glass},
      {"inactive image", {1000, 150}, false, nullptr},
      {"bare canvas", {640, 600}, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    moveTo(c.at);
    EXPECT_EQ(Input::isPointerOverInterface(), c.over);
    // hitTest gives a component or null. For the label row it is one on the button's object, not
    // on the label, so the objects are compared.
    Component* hit = rt.events().hitTest(c.at);
    EXPECT_EQ(hit ? &hit->gameObject() : nullptr, c.hit);
  }
  tap({200, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, AWidgetWithoutAGraphicIsHitByItsRectangle) {
  int clicks = 0;
  // box() adds no image, so the button has no graphic to be hit by.
  GameObject* o = box("Bare", canvas, {100, 100, 100, 100});
  o->addComponent<ui::Button>()->onClick.addListener([&] { ++clicks; });
  tap({150, 150});
  EXPECT_EQ(clicks, 1);
  // With a graphic that does not take the pointer, the graphic decides.
  o->addComponent<ui::Image>()->raycastTarget = false;
  tap({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, ListenersMayTearDownTheirOwnButton) {
  int clicks = 0;
  ui::Button* b = button("Once", canvas, {100, 100, 100, 100}, &clicks);
  // Added after the counter from button(), so the click is counted before the object goes. The
  // second tap then finds nothing to hit, and `b` is not touched again.
  b->onClick.addListener([b] { b->gameObject().destroy(); });
  tap({150, 150});
  tap({150, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(rt.events().hitTest({150, 150}), nullptr);
}

TEST_F(UiPointer, ToggleFlipsOnClickAndShowsItsCheckMark) {
  GameObject* o = imageBox("Toggle", canvas, {100, 100, 60, 60});
  auto* t = o->addComponent<ui::Toggle>();
  GameObject* mark = imageBox("Check", o, {10, 10, 40, 40});
  // The mark lies over the middle of the toggle, where tap(*o) lands; the pointer has to pass
  // through it to the toggle's own image.
  mark->getComponent<ui::Image>()->raycastTarget = false;
  t->graphic = mark->getComponent<ui::Graphic>();
  std::vector<bool> seen;
  int changes = 0;
  t->onValueChanged.addListener([&](bool on) { seen.push_back(on); });
  t->onValueChanged.addListener([&] { ++changes; });  // may ignore the value
  rt.step();
  ASSERT_TRUE(t->isOn());
  EXPECT_TRUE(mark->getComponent<ui::Image>()->enabled());

  tap(*o);
  EXPECT_FALSE(t->isOn());
  EXPECT_FALSE(mark->getComponent<ui::Image>()->enabled());
  tap(*o);
  EXPECT_TRUE(t->isOn());
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_EQ(changes, 2);

  // Changes the state and the mark but calls no listener, so `seen` stays at two entries to the
  // end.
  t->setIsOnWithoutNotify(false);
  t->setIsOn(false);  // no change, no call
  EXPECT_FALSE(mark->getComponent<ui::Image>()->enabled());
  t->interactable = false;
  tap(*o);
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(UiPointer, PressedButtonIsTintedUntilReleased) {
  ui::Button* b = button("B", canvas, {100, 100, 100, 100}, nullptr);
  auto* img = b->gameObject().getComponent<ui::Image>();
  press({150, 150});
  EXPECT_EQ(rt.events().pressed(), &b->gameObject());
  EXPECT_EQ(img->tint(), b->colors.pressed);
  release({150, 150});
  EXPECT_EQ(rt.events().pressed(), nullptr);
  // The pointer still rests on the button after the release, so the tint is the highlighted one.
  EXPECT_EQ(img->tint(), b->colors.highlighted);
  b->interactable = false;
  // One frame for the button to take up the change before its tint is read.
  rt.step();
  EXPECT_EQ(img->tint(), b->colors.disabled);
}

}  // namespace
