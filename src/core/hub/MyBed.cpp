/*
 * Forwards a served tap to whichever hub is current at that moment, so the bed stores no pointer
 * to it; attachMyBed supplies the icon that TalkingArea switches.
 */
#include "core/hub/MyBed.h"

#include "core/hub/InteractiveManager.h"
#include "core/hub/TalkingIcon.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void MyBed::OpenMyTable() {
  if (InteractiveManager::Instance)
    InteractiveManager::Instance->OpenMyBedPanel();
  else
    engine::Log::warning("MyBed: no hub in this scene to open the bed");
}

MyBed* attachMyBed(engine::GameObject* area) {
  auto* bed = area->addComponent<MyBed>();
  bed->TalkingIcon = buildTalkingIcon(area);
  return bed;
}

}  // namespace game
