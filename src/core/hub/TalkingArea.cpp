/*
 * Keeps IsActive and the icon in step as colliders carrying a Player enter and leave; other
 * colliders change nothing.
 */
#include "core/hub/TalkingArea.h"

#include "core/player/Player.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"

namespace game {

void TalkingArea::start() {
  // Brings the icon in line with the current state, which hides it unless the area was already
  // entered.
  if (TalkingIcon) TalkingIcon->setActive(IsActive);
}

void TalkingArea::onTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().getComponent<Player>()) LabelActive(true);
}

void TalkingArea::onTriggerExit2D(engine::Collider2D& other) {
  if (other.gameObject().getComponent<Player>()) LabelActive(false);
}

void TalkingArea::LabelActive(bool trueOrFalse) {
  IsActive = trueOrFalse;
  if (TalkingIcon) TalkingIcon->setActive(trueOrFalse);
}

}  // namespace game
