#pragma once
// The world's settings panel: the sound toggle, which drives the sound switch every frame
// while the panel is shown, and a contact line that depends on the build channel.
#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

class SettingPanel : public engine::Component {
 public:
  engine::ui::Toggle* sound_toggle = nullptr;  // scene value
  engine::ui::Text* QQqun = nullptr;           // scene value: the contact line
  engine::ui::Text* SoundState = nullptr;      // "开" or "关" on the toggle, as it stands

  // Sets the toggle from "音效" (missing → written 1 and on; 0 off; 1 on; other values leave
  // it) and the contact line for the build channel. The hub calls it when it opens the panel.
  void SetSettingPanel();

  // The toggle's state goes to the sound switch at once.
  void update() override;
};

// The settings panel (hidden) under `parent`: a backdrop that keeps taps off the interface
// beneath, and the panel with the sound toggle "SoundToggle", the contact line "QQqun", the
// return-to-menu button "ReturnToMain" and the close button "SettingClose" (the hub's
// CloseSettingPanel). Returns the root, which carries the SettingPanel; the hub fills it and
// scales it in.
engine::GameObject* buildSettingPanel(engine::GameObject* parent);

}  // namespace game
