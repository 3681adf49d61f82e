#pragma once
// The student card's year label ("本科一年级" …).
#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace game {

class BaseInfoDisplay : public engine::Component {
 public:
  engine::ui::Text* Grade = nullptr;
  engine::ui::Text* Majoy = nullptr;  // not written

  void onEnable() override;
};

// The card's two labels "Grade" and "Majoy".
engine::GameObject* buildBaseInfo(engine::GameObject* parent);

}  // namespace game
