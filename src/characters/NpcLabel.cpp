#include "characters/NpcLabel.h"

#include "core/player/Player.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"

namespace game {

void NpcLabel::IsClick() {
  engine::Log::info("NpcLabel: " + (CharacterName.empty() ? gameObject().name() : CharacterName) +
                    " clicked");
}

void NpcLabel::onTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().getComponent<Player>()) IsActive = true;
}

void NpcLabel::onTriggerExit2D(engine::Collider2D& other) {
  if (other.gameObject().getComponent<Player>()) IsActive = false;
}

}  // namespace game
