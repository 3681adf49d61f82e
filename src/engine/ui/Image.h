#pragma once
// A picture or a plain coloured box in an interface rectangle.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  // Resource name without extension ("Enviroment/MyTalble/UI/Portrait/xx"); empty draws a
  // plain box in `color`.
  std::string sprite;
  // Keep the picture's proportions, centred in the rectangle.
  bool preserveAspect = false;
  // Share of the picture shown, from the left edge (bars): 1 whole, 0 nothing.
  float fillAmount = 1;
  // Whether the stand-in for a missing picture carries the picture's name. Off where the thing
  // has a caption of its own: the stand-in is then a plain box in the picture's own colour.
  bool placeholderName = true;

  // The part of the rectangle drawn, in this object's own space, for a picture of
  // `spriteSize` pixels (zero: unknown, fill the rectangle). The matching part of the picture
  // is its left fillAmount share.
  Rect drawRect(Vec2 spriteSize = {}) const;
};

}  // namespace engine::ui
