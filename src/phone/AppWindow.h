#pragma once
// The frame of a phone app's window: a backdrop, and a title bar with the app's title and the
// close button "CloseApp", whose action the phone that opens the window wires. The app's own
// parts go on the root it gives.
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

// How an app's window looks; each app reads it from its authored values.
struct AppWindowLook {
  engine::Vec2 size;
  engine::Color background;
  engine::Color bar;
  std::string title;
  std::string closeText;
  engine::Color closeColor{0.6f, 0.3f, 0.3f, 1};
};

// How tall the title bar is.
inline constexpr float kAppTitleBarHeight = 80;

engine::GameObject* buildAppWindow(const std::string& name, engine::GameObject* parent,
                                   const AppWindowLook& look);

}  // namespace game
