#pragma once
// Runs layout groups and size fitters. Sizes are worked out width first, then height (a
// wrapped text's height depends on the width it was given); each pass goes top-down, so a
// group places its children before their own groups place theirs.
namespace engine {
class GameObject;
}  // namespace engine

namespace engine::ui {

class LayoutRebuilder {
 public:
  // Lays out `root` and everything below it now.
  static void rebuild(GameObject& root);
  // What a layout reads as an element's size along axis 0 (width) or 1 (height): a
  // LayoutElement's preferred size, else its layout group's, else its text's, else its
  // current size.
  static float preferredSize(const GameObject& o, int axis);
  // Flexible share (0 unless a LayoutElement sets it).
  static float flexibleSize(const GameObject& o, int axis);
  // Sets the size along an axis whatever the anchors are.
  static void setSizeWithCurrentAnchors(GameObject& o, int axis, float size);

 private:
  static void pass(GameObject& o, int axis);
};

}  // namespace engine::ui
