#pragma once
// The attribute panel: wisdom, memory, charm, imagination and (in the coding world) coding
// skill, shown red when the mood lowers them, with the mood penalty in the title.
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace game {

class CorePropertiseDisplay : public engine::Component {
 public:
  engine::ui::Text* Wisdom = nullptr;
  engine::ui::Text* 记忆力 = nullptr;
  engine::ui::Text* Charm = nullptr;
  engine::ui::Text* 想象力 = nullptr;
  engine::ui::Text* 编程 = nullptr;
  engine::ui::Text* Title = nullptr;

  void ShowTitle();
  // Outside the coding world the coding row shows nothing, so it is hidden with its caption.
  void start() override;
  void update() override;

  // "display(+gain/天)", the display value red and whole when the mood lowers it.
  static std::string WithGain(float display, float real, float gain);
  // The same without the daily gain.
  static std::string Plain(float display, float real);
};

// Components of the attribute panels that carry no behaviour of their own.
class CharacterUpGradePanel : public engine::Component {};
class ChosePropertise : public engine::Component {};

// The panel with its title and five rows ("Title", "Wisdom", "记忆力", "Charm", "想象力",
// "编程").
engine::GameObject* buildAttributePanel(engine::GameObject* parent);

}  // namespace game
