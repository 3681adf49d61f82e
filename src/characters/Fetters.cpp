/*
 * Moves a person along the bond ladder and hands the effects of the level reached to the game
 * manager.
 */
#include "characters/Fetters.h"

#include "core/run/GameManager.h"
#include "engine/Log.h"

namespace game {

void Fetters::ApplyLevel(int level) const {
  for (const Fetter& f : FetterList) {
    if (f.Level != level) continue;
    if (GameManager::Instance)
      GameManager::Instance->DoEffect(f.Effect);
    else
      engine::Log::warning("Fetters: no game manager to apply \"" + f.Effect + "\"");
  }
}

void Fetters::ApplyOriginLevel() const {
  if (CurrentLevel == 1) ApplyLevel(1);
}

void Fetters::NextFettersLevel() {
  // Raised before applying, so climbing from 2 applies the entries of level 3; a level without
  // entries still counts.
  ++CurrentLevel;
  ApplyLevel(CurrentLevel);
}

std::string Fetters::GetCurrentFetterStr() const {
  for (const Fetter& f : FetterList)
    if (f.Level == CurrentLevel) return f.Content;
  return "";
}

}  // namespace game
