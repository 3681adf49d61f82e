/*
 * Passes each activation of the panel on to the menu controller.
 */
#include "core/menu/SelectCharacterPanel.h"

#include "core/menu/LoadGame.h"

namespace game {

void SelectCharacterPanel::onEnable() {
  if (loadGame) loadGame->ShowSelectCharacterPanel();
}

}  // namespace game
