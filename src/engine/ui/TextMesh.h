#pragma once
// Text in the world (names and favour numbers above people), drawn at the object's position
// with the world objects. One layout pixel is characterSize / 10 world units, so fontSize 30 at
// characterSize 0.1 stands about 0.3 units tall.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class TextMesh : public Component {
 public:
  std::string text;
  int fontSize = 28;
  float characterSize = 0.1f;
  Color color = Color::white();
  TextAnchor anchor = TextAnchor::MiddleCenter;     // which point of the text is at the position
  TextAnchor alignment = TextAnchor::MiddleCenter;  // lines left / centred / right in the block
  float lineSpacing = 1;
  bool richText = true;
  int sortingOrder = 0;  // among world pictures and texts

  float unitsPerPixel() const { return characterSize * 0.1f; }
  // Lines in layout pixels (never wrapped).
  const std::vector<TextLine>& lines() const;
  // The text's box in the object's own space, in world units.
  Rect localBounds() const;
  // Upper-left corner of line i in the object's own space, in world units.
  Vec2 lineOrigin(size_t i) const;
  // The box in world units (bounding box when rotated or scaled).
  Rect worldBounds() const;

 private:
  struct Key {
    std::string text;
    int fontSize = 0;
    uint32_t rgba = 0;
    bool richText = false;
    uint64_t metrics = 0;
    bool operator==(const Key&) const = default;
  };
  mutable Key key_;
  mutable bool valid_ = false;
  mutable std::vector<TextLine> lines_;
};

}  // namespace engine::ui
