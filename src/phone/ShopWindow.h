#pragma once
// The desk computer's shop window: its frame with the title and close button, the list of the
// world's goods on the left and the detail pane on the right. Registered in the computer's
// program slot under the shop's template name; built afresh at every opening.
namespace engine {
class GameObject;
}

namespace game {

class MyComputerPanel;

engine::GameObject* buildTaobaoPanel(engine::GameObject* parent);
void registerShop(MyComputerPanel& computer);

}  // namespace game
