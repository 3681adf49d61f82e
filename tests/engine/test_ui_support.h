#pragma once
// Shared set-up for the interface tests: a runtime with one loaded scene and a canvas, boxes
// placed in canvas pixels, and taps and drags injected through the runtime's input.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Ui.h"

namespace uitest {

using namespace engine;

struct UiFixture : ::testing::Test {
  Runtime rt;
  GameObject* canvas = nullptr;

  void SetUp() override {
    rt.scenes().registerScene("ui", [](Scene&) {});
    rt.scenes().loadNow("ui");
    canvas = makeCanvas("Canvas", 0);
  }

  GameObject* makeCanvas(const std::string& name, int sortingOrder) {
    GameObject* c = GameObject::createUi(name, nullptr);
    c->addComponent<ui::Canvas>()->sortingOrder = sortingOrder;
    return c;
  }

  // A rectangle with its lower-left corner at (x, y) of the parent's rectangle.
  static GameObject* box(const std::string& name, GameObject* parent, Rect r) {
    GameObject* o = GameObject::createUi(name, parent);
    Transform& t = o->transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    t.anchoredPosition = {r.x, r.y};
    t.sizeDelta = {r.w, r.h};
    return o;
  }
  static GameObject* imageBox(const std::string& name, GameObject* parent, Rect r) {
    GameObject* o = box(name, parent, r);
    o->addComponent<ui::Image>();
    return o;
  }
  // A button with a background image that counts its clicks.
  static ui::Button* button(const std::string& name, GameObject* parent, Rect r, int* clicks) {
    GameObject* o = imageBox(name, parent, r);
    auto* b = o->addComponent<ui::Button>();
    if (clicks) b->onClick.addListener([clicks] { ++*clicks; });
    return b;
  }

  void press(Vec2 p) {
    rt.input().pointerDown(p);
    rt.step();
  }
  void release(Vec2 p) {
    rt.input().pointerUp(p);
    rt.step();
  }
  void moveTo(Vec2 p) {
    rt.input().pointerMove(p);
    rt.step();
  }
  void tap(Vec2 p) {
    press(p);
    release(p);
  }
  void tap(const GameObject& o) { tap(ui::screenCenter(o)); }
  // Press at `from`, move there in `steps` frames, release at `to`.
  void drag(Vec2 from, Vec2 to, int steps = 5) {
    press(from);
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / steps));
    release(to);
  }
  void type(const std::string& s) {
    rt.input().text(s);
    rt.step();
  }
  void key(int k) {
    rt.input().key(k);
    rt.step();
  }
};

}  // namespace uitest
