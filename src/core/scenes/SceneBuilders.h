#pragma once
// The builders of the game's scenes, each making the scene's objects from its authored file
// under resources/Scenes/. Registered by registerScenes (Game.h).
#include <string>

namespace engine {
class Scene;
}

namespace game {

void buildMenuScene(engine::Scene& scene);
// Builds the world scene of this name from "Scenes/<name>".
void buildWorldScene(engine::Scene& scene, const std::string& sceneName);

// The names of the world scenes, in the order of their protagonists.
inline constexpr const char* kWorldScenes[] = {"01-PipiWorld", "02-XiaohuWorld", "03-FeifeiWorld"};

}  // namespace game
