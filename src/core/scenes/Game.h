#pragma once
// Registers the game's scenes with the runtime.
#include "engine/Runtime.h"

namespace game {
void registerScenes(engine::SceneManager& scenes);
// The scene a run begins with.
inline constexpr const char* kFirstScene = "00-Menu";
}  // namespace game
