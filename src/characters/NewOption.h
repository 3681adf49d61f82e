#pragma once
// One row of the option box: the option's title, its description and its costs (action
// points, patience for a named character, money on its own image when above 0). A click on the
// row checks and takes the cost and runs the option's handler.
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

class NewOption : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> OptionNameText;
  engine::Handle<engine::GameObject> MoneySpend;  // an image with a child text "content"
  engine::Handle<engine::ui::Text> OptionConsume;
  engine::Handle<engine::ui::Text> OptionPatienceConsume;
  engine::Handle<engine::ui::Text> EffectText;
  engine::Handle<engine::ui::Button> btn;
  OptionInfo info;

  // Fills the row and adds OnClick to its button, after whatever the button already runs.
  void SetOption(const OptionInfo& option);
  // The cost check, then the cost and the handler; nothing more when the check refuses.
  void OnClick();
};

}  // namespace game
