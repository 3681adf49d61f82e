/*
 * Shows an icon while the player is inside the desk's trigger area and asks InteractiveManager to
 * open the desk panel. IsActive and the icon change together in the enter and exit callbacks.
 */
#include "core/MyTable.h"

#include "core/InteractiveManager.h"
#include "core/Player.h"
#include "core/TalkingIcon.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"

namespace game {

void MyTable::start() {
  if (TalkingIcon) TalkingIcon->setActive(IsActive);
}

void MyTable::onTriggerEnter2D(engine::Collider2D& other) {
  // Objects without a Player component must not light the icon.
  if (!other.gameObject().getComponent<Player>()) return;
  IsActive = true;
  if (TalkingIcon) TalkingIcon->setActive(true);
}

void MyTable::onTriggerExit2D(engine::Collider2D& other) {
  if (!other.gameObject().getComponent<Player>()) return;
  IsActive = false;
  if (TalkingIcon) TalkingIcon->setActive(false);
}

void MyTable::OpenMyTable() {
  if (InteractiveManager::Instance)
    InteractiveManager::Instance->OpenMyTablePanel();
  else
    engine::Log::warning("MyTable: no hub in this scene to open the desk");
}

// The icon is assigned after the component is added, so the other methods test it for null.
MyTable* attachMyTable(engine::GameObject* area) {
  auto* table = area->addComponent<MyTable>();
  table->TalkingIcon = buildTalkingIcon(area);
  return table;
}

}  // namespace game
