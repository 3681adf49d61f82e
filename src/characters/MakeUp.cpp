#include "characters/MakeUp.h"

#include "engine/Log.h"

namespace game {

void MakeUp::LoadCosmetic() {
  engine::Log::debug("MakeUp: the make-up items come with the make-up panel");
}

void MakeUp::BuyCosmetic(const std::string& name) {
  engine::Log::info("MakeUp: make-up item granted: " + name);
}

}  // namespace game
