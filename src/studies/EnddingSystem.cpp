#include "studies/EnddingSystem.h"

#include "engine/Log.h"

namespace game {

void EnddingSystem::LoadContent() {
  engine::Log::info(
      "EnddingSystem: the gallery record is not read yet; no ending counts as achieved");
}

bool EnddingSystem::AnyEndingAchieved(MainCharacterName who) const {
  for (const Endding& e : EndingList)
    if (e.EnddingBelongTo == who && e.IsEnddingAchived) return true;
  return false;
}

}  // namespace game
