/*
 * Lays out the shared window frame from a centre origin, so every offset is taken from half the
 * window's size.
 */
#include "phone/AppWindow.h"

#include "core/interface/SceneWidgets.h"
#include "engine/GameObject.h"

namespace game {

engine::GameObject* buildAppWindow(const std::string& name, engine::GameObject* parent,
                                   const AppWindowLook& look) {
  namespace w = widgets;
  const engine::Vec2 size = look.size;
  engine::GameObject* root = w::rect(name, parent, {0, 0}, size);
  w::box(root, look.background);
  // Flush with the top edge: in a window 640 high the bar's centre is at 280 and it spans 240 to
  // 320.
  engine::GameObject* bar = w::rect("TitleBar", root, {0, (size.y - kAppTitleBarHeight) * 0.5f},
                                    {size.x, kAppTitleBarHeight});
  w::box(bar, look.bar);
  w::label("Title", bar, {-size.x * 0.5f + 170, 0}, {300, 60}, look.title, 32);
  w::button("CloseApp", bar, {size.x * 0.5f - 90, 0}, {140, 56}, look.closeText, look.closeColor);
  return root;
}

}  // namespace game
