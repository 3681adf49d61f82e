#pragma once
// Small builders for the plain widgets the scene builders lay out: boxes, labels and buttons.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::widgets {

// A rectangle of `size` whose centre sits at `pos` from the centre of its parent.
inline engine::GameObject* rect(const std::string& name, engine::GameObject* parent,
                                engine::Vec2 pos, engine::Vec2 size) {
  engine::GameObject* o = engine::GameObject::createUi(name, parent);
  o->transform().anchoredPosition = pos;
  o->transform().sizeDelta = size;
  return o;
}

inline engine::GameObject* fullScreen(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* o = engine::GameObject::createUi(name, parent);
  o->transform().stretch();
  return o;
}

inline engine::ui::Image* box(engine::GameObject* o, engine::Color color) {
  auto* img = o->addComponent<engine::ui::Image>();
  img->color = color;
  return img;
}

// A picture filling its parent, over the parent's own colour (which shows while the picture is
// being decoded) and under the children made after it. Presses go through it to the parent.
inline engine::ui::Image* backdrop(engine::GameObject* parent, const std::string& sprite) {
  engine::GameObject* o = fullScreen("Picture", parent);
  auto* img = o->addComponent<engine::ui::Image>();
  img->sprite = sprite;
  img->raycastTarget = false;
  return img;
}

inline engine::ui::Text* label(const std::string& name, engine::GameObject* parent,
                               engine::Vec2 pos, engine::Vec2 size, const std::string& text,
                               int fontSize = 28,
                               engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter,
                               engine::Color color = engine::Color::white()) {
  engine::GameObject* o = rect(name, parent, pos, size);
  auto* t = o->addComponent<engine::ui::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->alignment = align;
  t->color = color;
  return t;
}

// A coloured button with its caption in a child text named "Text".
inline engine::ui::Button* button(const std::string& name, engine::GameObject* parent,
                                  engine::Vec2 pos, engine::Vec2 size, const std::string& caption,
                                  engine::Color color, std::function<void()> onClick = {},
                                  int fontSize = 28) {
  engine::GameObject* o = rect(name, parent, pos, size);
  box(o, color);
  auto* b = o->addComponent<engine::ui::Button>();
  engine::GameObject* t = fullScreen("Text", o);
  auto* txt = t->addComponent<engine::ui::Text>();
  txt->text = caption;
  txt->fontSize = fontSize;
  txt->alignment = engine::ui::TextAnchor::MiddleCenter;
  if (onClick) b->onClick.addListener(std::move(onClick));
  return b;
}

// Takes every child out of sight and of the layout at once (last first); they are freed at the
// end of the frame.
inline void destroyChildrenNow(engine::GameObject* holder) {
  if (!holder) return;
  for (size_t i = holder->childCount(); i-- > 0;) {
    engine::GameObject* child = holder->child(i);
    child->setActive(false);
    child->setParent(nullptr);
    child->destroy();
  }
}

}  // namespace game::widgets
