/*
 * Binds each scene name to its builder; the world scenes share one, and each lambda holds its own
 * copy of the name.
 */
#include "core/scenes/Game.h"
#include "core/scenes/SceneBuilders.h"
#include "engine/Scene.h"

namespace game {

void registerScenes(engine::SceneManager& scenes) {
  scenes.registerScene(kFirstScene, buildMenuScene);
  for (const char* name : kWorldScenes) {
    std::string sceneName = name;
    scenes.registerScene(sceneName,
                         [sceneName](engine::Scene& s) { buildWorldScene(s, sceneName); });
  }
}

}  // namespace game
