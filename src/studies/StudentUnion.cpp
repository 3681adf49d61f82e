/*
 * Opens the office panel through the hub when the door is served, and logs a warning in a scene
 * that has no hub.
 */
#include "studies/StudentUnion.h"

#include "core/hub/InteractiveManager.h"
#include "core/hub/TalkingIcon.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void StudentUnion::Serve() {
  if (InteractiveManager::Instance)
    InteractiveManager::Instance->OpenStudentUnionPanel();
  else
    engine::Log::warning("StudentUnion: no hub in this scene to open the office");
}

StudentUnion* attachStudentUnion(engine::GameObject* area) {
  auto* door = area->addComponent<StudentUnion>();
  door->TalkingIcon = buildTalkingIcon(area);
  return door;
}

}  // namespace game
