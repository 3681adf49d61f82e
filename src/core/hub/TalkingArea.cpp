#include "core/hub/TalkingArea.h"

#include "core/player/Player.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"

namespace game {

void TalkingArea::start() {
  if (TalkingIcon) TalkingIcon->setActive(IsActive);
}

void TalkingArea::onTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().getComponent<Player>()) SetActive(true);
}

void TalkingArea::onTriggerExit2D(engine::Collider2D& other) {
  if (other.gameObject().getComponent<Player>()) SetActive(false);
}

void TalkingArea::SetActive(bool active) {
  IsActive = active;
  if (TalkingIcon) TalkingIcon->setActive(active);
}

}  // namespace game
