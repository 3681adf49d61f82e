#include "core/calendar/RollingText.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace game {

void RollingText::awake() {
  if (!text) text = gameObject().getComponent<engine::ui::Text>();
  if (text && originText.empty()) originText = text->text;
  PlaceCaption();
}

void RollingText::SetRollingText(const std::string& caption) {
  originText = caption;
  Count = 0;
  time = 0;
  if (text) text->text = caption;
  PlaceCaption();
}

void RollingText::PlaceCaption() {
  if (!text) return;
  const uint64_t metrics = engine::ui::TextMetrics::generation();
  if (placed_ == originText && placedMetrics_ == metrics && placedFontSize_ == text->fontSize)
    return;
  placed_ = originText;
  placedMetrics_ = metrics;
  placedFontSize_ = text->fontSize;
  text->alignment = engine::ui::TextAnchor::MiddleLeft;
  text->wrap = false;  // the dots run on in one line
  engine::Transform& t = text->transform();
  const float width = t.size().x;
  if (width <= 0) return;
  const float caption = engine::ui::TextMetrics::current().measure(originText, text->fontSize);
  t.pivot.x = 0.5f * caption / width;
}

void RollingText::update() {
  // Dots alone say nothing: a cover with a title and no caption keeps the caption empty.
  if (originText.empty()) return;
  PlaceCaption();  // the window's font replaces the headless metrics after start-up
  if (time < timer) {
    time += engine::Time::deltaTime();
    return;
  }
  time = 0;
  ++Count;
  // The step that would add one dot too many shows the bare caption instead.
  if (Count > times) {
    Count = 0;
    if (text) text->text = originText;
  } else if (text) {
    text->text += "。";
  }
}

}  // namespace game
