#pragma once
// The icon over a usable thing in the world (the desk, the bed), shown while the protagonist
// stands in its trigger area.
namespace engine {
class GameObject;
}

namespace game {

// Makes the hidden icon above the trigger area `area` from the authored values of
// "TalkingIcon".
engine::GameObject* buildTalkingIcon(engine::GameObject* area);

}  // namespace game
