#pragma once
// The third world's make-up panel and the button that opens it, as its scene lays them out:
// plain widgets with sizes, colours and captions from resources/Authored/CosmeticPanel.xml.
namespace engine {
class GameObject;
}

namespace game {

// The panel (hidden) under `parent`: a full-screen backdrop that keeps taps from the world,
// with the four slots, today's row and its totals, her remark, the start and close buttons.
// Returns the root, which carries the CosmeticPanel and its UIAnimation.
engine::GameObject* buildCosmeticPanel(engine::GameObject* parent);
// An entry of a row: the item's picture as a button.
engine::GameObject* buildSingleCosmetic(engine::GameObject* parent);
// The button that opens the panel through the hub, with the reminder of today's make-up
// beside it.
engine::GameObject* buildCosmeticButton(engine::GameObject* parent);

}  // namespace game
