/*
 * Shows an icon while the player is inside the bed's trigger area and asks InteractiveManager to
 * open the bed panel. The enter and exit callbacks change IsActive and the icon together.
 */
#include "core/MyBed.h"

#include "core/InteractiveManager.h"
#include "core/Player.h"
#include "core/TalkingIcon.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"

namespace game {

// Brings the icon into line with IsActive before any trigger has fired.
void MyBed::start() {
  if (TalkingIcon) TalkingIcon->setActive(IsActive);
}

void MyBed::onTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().getComponent<Player>()) return;
  IsActive = true;
  if (TalkingIcon) TalkingIcon->setActive(true);
}

void MyBed::onTriggerExit2D(engine::Collider2D& other) {
  if (!other.gameObject().getComponent<Player>()) return;
  IsActive = false;
  if (TalkingIcon) TalkingIcon->setActive(false);
}

// Opens the bed panel, not the desk's; without an InteractiveManager it only logs.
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
