#pragma once
// The protagonist panel of the menu: whenever it is shown, it has the menu uncover the
// protagonists that have been earned and mark the current choice.
#include "engine/Component.h"

namespace game {

class LoadGame;

class SelectCharacterPanel : public engine::Component {
 public:
  LoadGame* loadGame = nullptr;
  void onEnable() override;
};

}  // namespace game
