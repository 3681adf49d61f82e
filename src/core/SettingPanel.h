#pragma once
// The world's settings panel: the sound toggle, which drives the sound switch every frame
// while the panel is shown, and a contact line that depends on the build channel.
#include "engine/Component.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

class SettingPanel : public engine::Component {
 public:
  engine::ui::Toggle* sound_toggle = nullptr;  // scene value
  engine::ui::Text* QQqun = nullptr;           // scene value: the contact line

  // Sets the toggle from "音效" (missing → written 1 and on; 0 off; 1 on; other values leave
  // it) and the contact line for the build channel. The hub calls it when it opens the panel.
  void SetSettingPanel();

  // The toggle's state goes to the sound switch at once.
  void update() override;
};

}  // namespace game
