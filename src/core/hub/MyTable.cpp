/*
 * Looks the hub up on each opening instead of storing it, and only logs when there is none;
 * attachMyTable hands over the icon that the base class shows and hides.
 */
#include "core/hub/MyTable.h"

#include "core/hub/InteractiveManager.h"
#include "core/hub/TalkingIcon.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void MyTable::OpenMyTable() {
  if (InteractiveManager::Instance)
    InteractiveManager::Instance->OpenMyTablePanel();
  else
    engine::Log::warning("MyTable: no hub in this scene to open the desk");
}

MyTable* attachMyTable(engine::GameObject* area) {
  auto* table = area->addComponent<MyTable>();
  table->TalkingIcon = buildTalkingIcon(area);
  return table;
}

}  // namespace game
