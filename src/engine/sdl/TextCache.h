#pragma once
// Rasterised text: one texture per drawn text object, remade only when what it shows changes
// (string, size, colour, wrapping width, spacing, alignment, font, pixel scale). Entries not
// drawn for a while are freed, which also covers objects that went away.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine::sdl {

class FontLibrary;

// Everything the texture of a text depends on. The text is viewed, not copied: a cache hit
// makes no copy of it.
struct TextKey {
  std::string_view text;
  int fontSize = 0;
  uint32_t rgba = 0;
  float wrapWidth = 0;
  float lineSpacing = 1;
  ui::TextAnchor alignment = ui::TextAnchor::UpperLeft;
  bool richText = true;
  uint64_t metrics = 0;
  float rasterScale = 1;  // texture pixels per layout pixel
  bool operator==(const TextKey&) const = default;
};

// Only the inked part of the laid-out block is kept (blank margins would cost blending for
// nothing); `left`/`top` place it in the block, from the block's upper-left corner.
struct TextTexture {
  SDL_Texture* texture = nullptr;  // null when there is nothing to draw
  int pixelWidth = 0, pixelHeight = 0;
  float left = 0, top = 0;      // in layout pixels
  float width = 0, height = 0;  // in layout pixels
};

class TextCache {
 public:
  static constexpr uint64_t kEvictAfterFrames = 300;

  TextCache(SDL_Renderer* renderer, const FontLibrary& fonts);
  ~TextCache();
  TextCache(const TextCache&) = delete;

  // The texture of `owner`'s text: lines laid out at key.fontSize, `lineHeight` apart (layout
  // pixels), each placed in the block by the key's alignment. Rasterised only when the key
  // differs from the one drawn last for this owner.
  const TextTexture& get(const void* owner, const TextKey& key,
                         const std::vector<ui::TextLine>& lines, float lineHeight);
  // Called once a drawn frame: frees entries not used for kEvictAfterFrames frames.
  void endFrame();
  void clear();

  size_t size() const { return entries_.size(); }
  // Texts rasterised since the cache was made (tests and benchmarks watch it).
  uint64_t rasterisations() const { return rasterisations_; }

 private:
  struct Entry {
    std::string text;  // what key.text views
    TextKey key;
    TextTexture drawn;
    uint64_t lastUsed = 0;
  };
  void rasterise(Entry& e, const std::vector<ui::TextLine>& lines, float lineHeight);

  SDL_Renderer* renderer_;
  const FontLibrary& fonts_;
  std::unordered_map<const void*, Entry> entries_;
  uint64_t frame_ = 0;
  uint64_t rasterisations_ = 0;
};

}  // namespace engine::sdl
