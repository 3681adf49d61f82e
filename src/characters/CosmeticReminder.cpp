/*
 * Reads the hub every frame and sets the Text on its own object, so nobody has to report a make-up
 * to it.
 */
#include "characters/CosmeticReminder.h"

#include "core/hub/InteractiveManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void CosmeticReminder::awake() { text_ = gameObject().getComponent<engine::ui::Text>(); }

void CosmeticReminder::update() {
  if (!text_) return;
  const InteractiveManager* hub = InteractiveManager::Instance.get();
  // Without a hub it reads as not done.
  const bool done = hub && hub->CheckIfCosmetic();
  text_->text = done ? kDoneText : kNotDoneText;
  text_->color = done ? kDoneColor : kNotDoneColor;
}

}  // namespace game
