#include "characters/NpcLabel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void NpcLabel::IsClick() {
  engine::Log::info("NpcLabel: " + (CharacterName.empty() ? gameObject().name() : CharacterName) +
                    " clicked");
}

}  // namespace game
