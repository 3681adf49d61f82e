#include "core/calendar/RollingText.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace game {

void RollingText::awake() {
  if (!text) text = gameObject().getComponent<engine::ui::Text>();
  if (text && originText.empty()) originText = text->text;
}

void RollingText::SetRollingText(const std::string& caption) {
  originText = caption;
  if (text) text->text = caption;
}

void RollingText::update() {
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
