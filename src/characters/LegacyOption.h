#pragma once
// One option slot of the canteen talk's panel: the option's name, its price and action points
// when it has them, locked or unlocked by its condition. A click runs the option's handler by
// name after the cost check; the slot takes no costs itself and leaves the rest to the handler.
// It listens to the button of its object (added when it wakes if there is none).
#include "characters/OptionInfo.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class Option : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> OptionNameText;
  engine::Handle<engine::ui::Text> OptionEffectText;  // never written
  engine::Handle<engine::ui::Text> OptionConditionText;
  engine::Handle<engine::GameObject> Active;      // the unlocked look
  engine::Handle<engine::GameObject> Locked;      // the locked look
  engine::Handle<engine::GameObject> MoneySpend;  // an image with a child text "content"
  engine::Handle<engine::ui::Text> OptionConsume;
  engine::Handle<engine::ui::Button> btn;
  bool IsActive = false;
  OptionInfo info;

  // Shows the slot with the option and evaluates its condition.
  void SetOption(const OptionInfo& option);
  // Evaluates the condition of the option shown again.
  void UpdateOption();
  void ActiveOption(bool active);
  void SetOptionInteractive(bool interactive);
  // Runs the option's handler when the cost check lets it.
  void OnClick();

  void awake() override;
};

}  // namespace game
