#pragma once
// The root of an app window the phone opens: it scales itself in when opened through an icon,
// and its close button unlocks the phone's icons, shows the phone's pull-back button again and
// scales the window out, destroying it just before the scale ends. The phone holds the window
// as its current app meanwhile, by a handle that knows once the window is gone.
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class PhonePanel;

class PhoneApp : public engine::Component {
 public:
  static constexpr float ScaleSeconds = 0.2f;
  static constexpr float DestroyAfter = 0.18f;

  engine::Handle<engine::ui::Button> CloseApp;
  engine::Handle<PhonePanel> phonePanel;  // set when opened through one of the phone's icons

  // The window scales in from nothing.
  void OpenApp();
  // The close button: click sound, the owning phone's icons unlocked and its pull-back button
  // shown, the window scaled out and destroyed 0.18 s after the call.
  void CloseAppp();
  // Another listener of the close button, after what it does already.
  void WhenCloseApp(std::function<void()> action);

  // The window's PhoneApp, added when its template has none, with the window's "CloseApp"
  // button (null, logged, when it has none) wired to CloseAppp.
  static PhoneApp* Attach(engine::GameObject* window);

 private:
  bool wired_ = false;
  engine::SequenceHandle scaling_;  // in or out, never both at once
};

}  // namespace game
