#pragma once
// A screen-space interface root: its rectangle is the whole logical screen (canvas pixels,
// origin lower-left, y up). Everything under it is drawn and hit-tested in tree order: later
// siblings over earlier ones, children over their parent. Canvases stack by sortingOrder, then
// by tree order. A canvas under another canvas is simply part of the outer one's tree.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas : public Component {
 public:
  int sortingOrder = 0;  // higher draws on top and takes the pointer first

  void awake() override;  // makes the object's rectangle the screen
  void onEnable() override;
  void onDisable() override;

  // Active outermost canvases of the running runtime, bottom first: the order to draw them in.
  static std::vector<Canvas*> inDrawOrder();
  // Every active object of those canvases in the order to draw them: canvas by canvas, each
  // object before its children, earlier siblings before later ones. The pointer is tested in
  // exactly the reverse order.
  static void forEachInDrawOrder(const std::function<void(GameObject&)>& fn);
};

// The centre of an object on screen in canvas pixels: the middle of an interface object's
// rectangle, or the main camera's view of a world object's position (its position as is when
// there is no camera).
Vec2 screenCenter(const GameObject& o);

}  // namespace engine::ui
