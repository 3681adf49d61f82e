#pragma once
// The phone's game box: three mini-games that train an attribute (a team battle for wisdom, a
// sandbox for imagination, a puzzle for memory), each for 20 action points under the long
// action's cover; one time in five something more happens, told with an event pop-up, otherwise
// the protagonist says one of the game's three lines with the gains. Its own entry in the box
// only makes the protagonist muse. The window stays open between games.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class Brellow : public engine::Component {
 public:
  static constexpr int GameCost = 20;
  static constexpr const char* kCover = "游戏中";

  // The box's own entry: one of three musings.
  void ClickOrvanta();
  void 玩moba();
  void 玩沙盒();
  void 玩解密();
};

// The app's window under `parent` with its title (the two looks of the box differ in it), the
// buttons "ClickOrvanta", "玩moba", "玩沙盒", "玩解密" and the close button "CloseApp".
engine::GameObject* buildBrellow(engine::GameObject* parent, const char* titleKey);

class PhonePanel;
// The box under both of the phone's game-box names, each with its own title.
void registerGameBoxes(PhonePanel& phone);

}  // namespace game
