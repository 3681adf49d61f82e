#pragma once
// The menu's small panel with the protagonist level kept in the stored settings and the
// starting bonus that level gives a new game.
#include "engine/Component.h"

namespace engine::ui {
class Text;
}

namespace game {

class MainCharacterInfo : public engine::Component {
 public:
  static constexpr const char* kLevelKey = "PipiCharacterLevel";

  engine::ui::Text* 人物等级 = nullptr;
  engine::ui::Text* 无加成 = nullptr;
  engine::ui::Text* First加成 = nullptr;
  engine::ui::Text* Second加成 = nullptr;

  // Each time the panel is shown: the level (written 1 when missing) and its bonus.
  void onEnable() override;
  void SetInfo(int level);
};

}  // namespace game
