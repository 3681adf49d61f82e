#pragma once
// The small warning box under a status bar ("不高兴" / "属性降低20%").
#include <string>

#include "engine/Component.h"

namespace engine::ui {
class Text;
}

namespace game {

class CharacterStatTips : public engine::Component {
 public:
  engine::ui::Text* Title = nullptr;
  engine::ui::Text* Expland = nullptr;

  void ShowText(const std::string& title, const std::string& expland);
  void HideText();
};

}  // namespace game
