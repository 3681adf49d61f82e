#include "studies/StudentUnion.h"

#include "core/hub/InteractiveManager.h"
#include "engine/Log.h"

namespace game {

void StudentUnion::Serve() {
  if (InteractiveManager::Instance)
    InteractiveManager::Instance->OpenStudentUnionPanel();
  else
    engine::Log::warning("StudentUnion: no hub in this scene to open the office");
}

}  // namespace game
