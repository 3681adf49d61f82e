#include "studies/StudentUnion.h"

#include "core/player/Player.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"

namespace game {

void StudentUnion::onTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().getComponent<Player>()) IsActive = true;
}

void StudentUnion::onTriggerExit2D(engine::Collider2D& other) {
  if (other.gameObject().getComponent<Player>()) IsActive = false;
}

}  // namespace game
