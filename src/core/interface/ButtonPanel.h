#pragma once
// An option row: a fixed set of buttons, labelled from a list of titles and bound to one
// action. Listeners of earlier fillings stay, so filling a row twice makes a click run both.
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Button;
}

namespace game {

class ButtonPanel : public engine::Component {
 public:
  std::vector<engine::Handle<engine::ui::Button>> ButtonList;  // authored in the row template

  // The title at each button's index goes to the text below that button, and a click
  // listener running `action` is added to it. Buttons beyond the titles are left untouched.
  void SetButtonPanel(const std::vector<std::string>& titles, AfterAction action);
};

}  // namespace game
