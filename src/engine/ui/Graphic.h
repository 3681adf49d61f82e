#pragma once
// Base of drawn interface elements: colour, and whether the element takes the pointer.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Selectable;

class Graphic : public Component {
 public:
  Color color = Color::white();
  // Hit by the pointer where its rectangle is. Transparency does not matter: a fully clear
  // graphic still catches the pointer, which is how invisible blockers are made.
  bool raycastTarget = true;

  // color.a times the alpha of every CanvasGroup on this object and above it.
  float effectiveAlpha() const;
  // The tint of a widget that uses this graphic (pressed, disabled...); white otherwise.
  Color tint() const { return tint_; }
  // The colour to draw: color times tint, alpha times the groups' alphas.
  Color drawColor() const { return modulate(color); }
  // Applies the tint and the groups' alphas to another colour (a colour tag's, say).
  Color modulate(Color c) const;

 private:
  friend class Selectable;
  Color tint_ = Color::white();
};

}  // namespace engine::ui
