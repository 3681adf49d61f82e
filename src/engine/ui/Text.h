#pragma once
// Interface text: UTF-8, sized, coloured, aligned, wrapped, with colour tags
// ("<color=#rrggbb>" / "<color=#rrggbbaa>" … "</color>").
//
// The fields are plain so game code can assign them; the laid-out lines are cached and rebuilt
// when any input changes, and revision() tells a renderer when to rebuild what it drew.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }  // labels let the pointer through to what is below
  std::string text;
  int fontSize = 28;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;      // wrap at the rectangle's width
  bool richText = true;  // interpret colour tags
  float lineSpacing = 1;

  // From the font metrics: width of the longest line unwrapped, height when wrapped at the
  // rectangle's width. Colour tags take no room.
  float preferredWidth() const;
  float preferredHeight() const;

  // The lines as drawn: wrapped at the rectangle's width when wrap is on. Runs without a tag
  // carry `color`.
  const std::vector<TextLine>& lines() const;
  // Distance between lines, lineSpacing included.
  float lineHeight() const;
  // Upper-left corner of line i in this object's own space (origin at the pivot, y up), after
  // alignment in the rectangle.
  Vec2 lineOrigin(size_t i) const;
  // Changes whenever the drawn lines would: text, size, colour, wrapping width, metrics.
  uint64_t revision() const;

 private:
  struct Key {
    std::string text;
    int fontSize = 0;
    float width = 0;
    float lineSpacing = 0;
    uint32_t rgba = 0;
    bool wrap = false, richText = false;
    uint64_t metrics = 0;
    bool operator==(const Key&) const = default;
  };
  struct Cache {
    bool valid = false;
    Key key;
    std::vector<TextLine> lines;
  };
  Key keyFor(bool wrapped) const;
  const std::vector<TextLine>& linesFor(Cache& cache, bool wrapped) const;
  mutable Cache wrapped_, unwrapped_;
  mutable uint64_t revision_ = 0;
};

}  // namespace engine::ui
