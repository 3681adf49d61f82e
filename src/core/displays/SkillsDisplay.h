#pragma once
// The protagonist's skill list: one row per skill above 0, its name and, beneath, its value.
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace game {

class SkillsDisplay : public engine::Component {
 public:
  // Row texts, each with a child text for the value (scene value).
  std::vector<engine::ui::Text*> SkillDisplayList;

  void Refresh();
  void onEnable() override { Refresh(); }
};

// The list with `rows` rows ("Skill0", "Skill1" …, each with a child "Value").
engine::GameObject* buildSkillsDisplay(engine::GameObject* parent, int rows);

}  // namespace game
