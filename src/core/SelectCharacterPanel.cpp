/*
 * Asks loadGame to show character selection whenever this panel is enabled.
 */
#include "core/SelectCharacterPanel.h"

#include "core/LoadGame.h"

namespace game {

void SelectCharacterPanel::onEnable() {
  if (loadGame) loadGame->ShowSelectCharacterPanel();
}

}  // namespace game
