/*
 * Slides an attribute box in and out beside a toggle button. start records the box's resting
 * position, and both slide targets are worked out from it rather than from where the box is now.
 * ButtonClick swaps the caption, picks the direction and flips IsHide at once, without waiting for
 * the slide to end. The builder places the box at its hidden position and reuses the shared
 * attribute panel inside it.
 */
#include "core/displays/PropertiseDisplayOutdoor.h"

#include <cmath>

#include "core/displays/CorePropertiseDisplay.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void PropertiseDisplayOutdoor::start() {
  if (DisplayBox) originLocalPos = DisplayBox->transform().anchoredPosition;
}

void PropertiseDisplayOutdoor::ButtonClick() {
  if (IsHide) {
    if (ButtonText) ButtonText->text = "点击收起";
    ShowIn();
    IsHide = false;
  } else {
    if (ButtonText) ButtonText->text = "查看我的属性";
    ShowOut();
    IsHide = true;
  }
}

void PropertiseDisplayOutdoor::ShowIn() {
  if (!DisplayBox) return;
  // Shown means one box width to the right of the resting place: with the defaults, -860 + 440 =
  // -420.
  SlideTo({originLocalPos.x + DisplayBox->transform().size().x, 0});
}

void PropertiseDisplayOutdoor::ShowOut() {
  if (!DisplayBox) return;
  SlideTo({originLocalPos.x, 0});
}

void PropertiseDisplayOutdoor::SlideTo(engine::Vec2 target) {
  // A new slide replaces one still under way, so the box never runs two ways at once.
  stopSequence(slide_);
  // The slide starts from the box's current position, so a click halfway through turns it round
  // without a jump.
  slide_ = startSequence(Slide(DisplayBox, target, Speed));
}

engine::Sequence PropertiseDisplayOutdoor::Slide(engine::Handle<engine::GameObject> box,
                                                 engine::Vec2 target, float speed) {
  // The handle is tested again after every wait, so the sequence ends by itself if the box is
  // destroyed during a slide.
  while (box) {
    engine::Vec2& p = box->transform().anchoredPosition;
    engine::Vec2 d = target - p;
    float len = d.length();
    // speed is a distance per frame, not per second. At a speed of 30, a way of 440 takes 14 full
    // steps, and the last 20 units are closed by setting the target itself. That exact assignment
    // is what lets the equality test below end the loop.
    if (len <= speed || len == 0)
      p = target;
    else
      p += d * (speed / len);
    if (p == target) co_return;
    co_await engine::Wait::frame();
  }
}

engine::GameObject* buildOutdoorAttributes(engine::GameObject* parent, float speed) {
  using engine::GameObject;
  const Authored& a = Authored::get("OutdoorAttributes");
  GameObject* root = GameObject::createUi("PropertiseDisplayOutdoor", parent);
  root->transform().stretch();
  GameObject* box = GameObject::createUi("DisplayBox", root);
  box->transform().sizeDelta = {a.getFloat("Width", 440), a.getFloat("Height", 300)};
  box->transform().anchoredPosition = {a.getFloat("HiddenX", -860), 0};
  box->addComponent<engine::ui::Image>()->color = a.getColor("BoxColor", {0, 0, 0, 0.6f});
  buildAttributePanel(box)->transform().anchoredPosition = {a.getFloat("PanelX", 10), 0};
  GameObject* button = GameObject::createUi("ToggleButton", root);
  button->transform().sizeDelta = {200, 56};
  button->transform().anchoredPosition = {a.getFloat("ButtonX", -520), a.getFloat("ButtonY", 200)};
  button->addComponent<engine::ui::Image>()->color =
      a.getColor("ButtonColor", {0.3f, 0.5f, 0.8f, 1});
  auto* b = button->addComponent<engine::ui::Button>();
  GameObject* label = GameObject::createUi("Text", button);
  label->transform().stretch();
  auto* t = label->addComponent<engine::ui::Text>();
  // Same wording as ButtonClick sets after hiding, to match the box's hidden starting place.
  t->text = "查看我的属性";
  t->fontSize = 22;
  t->alignment = engine::ui::TextAnchor::MiddleCenter;
  auto* d = root->addComponent<PropertiseDisplayOutdoor>();
  d->DisplayBox = box;
  d->Speed = speed;
  d->ButtonText = t;
  engine::Handle<PropertiseDisplayOutdoor> h(d);
  b->onClick.addListener([h] {
    if (h) h->ButtonClick();
  });
  return root;
}

}  // namespace game
