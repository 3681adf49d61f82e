#pragma once
// Textures for sprites: the picture file when resources/ holds one the front end can read,
// otherwise a placeholder, a rounded box in a muted colour of its own with the sprite's name on
// it, so portraits, goods and buttons stay recognisable without the pictures.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Math.h"

namespace engine::sdl {

class FontLibrary;

struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels
  // No pixel lets anything through: it can be copied without blending, which costs far less.
  bool opaque = false;
};

// What a placeholder of `width` x `height` pixels is drawn from: a rounded box of the name's
// colour with a rim of a darker shade, the name written across its middle. The straight parts
// are plain fills; only the four corner squares (softened by their coverage) and the name are
// textures, and those do not depend on the box's size or tint, so a box that grows or changes
// colour every frame makes nothing new.
struct PlaceholderParts {
  int width = 0, height = 0;
  int corner = 0;  // side of the corner squares (0: none, the box is too small)
  int rim = 0;     // width of the rim along the straight edges
  SDL_Color base{}, edge{};
  // The four corner squares as they sit in a box of twice their side.
  SDL_Texture* corners = nullptr;
  // The name written on the base colour, opaque; null when the box has no room for it.
  SDL_Texture* label = nullptr;
  SDL_Rect labelAt{};   // where it sits in the box, top-left origin, within the rim
  SDL_Rect labelSrc{};  // the part of the label texture shown there
};

class SpriteCache {
 public:
  static constexpr uint64_t kEvictAfterFrames = 600;

  SpriteCache(SDL_Renderer* renderer, const FontLibrary& fonts);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;

  // The picture of a sprite, or null when there is none to read (missing, or in a format this
  // build cannot decode: logged once per sprite).
  const SpriteTexture* picture(const std::string& sprite);
  // The parts of the placeholder for a sprite drawn `pixelWidth` x `pixelHeight`; the tint is
  // the drawing's (the textures are untinted, the colours are the base ones).
  PlaceholderParts placeholder(const std::string& sprite, int pixelWidth, int pixelHeight);
  // Called once a drawn frame: frees placeholder parts not used for a while.
  void endFrame();
  void clear();

  // Textures made since the cache was made: a drawing that names the same texture as before
  // shows the same picture only while this has not moved.
  uint64_t texturesMade() const { return texturesMade_; }
  // Placeholder textures held now (tests watch that sizes and tints make none).
  size_t placeholderTextures() const;

  // The placeholder colour of a sprite name: a muted hue from a hash of the name.
  static Color placeholderColor(const std::string& sprite);
  // The last part of a resource name ("Portrait/小明" → "小明").
  static std::string shortName(const std::string& sprite);

 private:
  struct Part {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
  };
  // Everything made for one sprite name.
  struct Art {
    Color base, edge;
    std::string label;
    std::map<uint64_t, Part> corners;  // by radius and rim
    std::map<int, Part> labels;        // by font size
    std::map<int, int> labelWidths;    // by font size, pixels
    uint64_t lastUsed = 0;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  Art& artFor(const std::string& sprite);
  const Part& cornersFor(Art& art, float radius, float rim);
  const Part* labelFor(Art& art, int fontSize);
  int labelWidth(Art& art, int fontSize);
  static void freeArt(Art& art);
  // Frees the parts not used for a while.
  template <class Map>
  void prune(Map& parts) const;

  SDL_Renderer* renderer_;
  const FontLibrary& fonts_;
  uint64_t resourcesGeneration_ = 0;
  std::unordered_map<std::string, SpriteTexture> pictures_;  // texture null: none
  std::unordered_map<std::string, Art, NameHash, std::equal_to<>> placeholders_;
  uint64_t frame_ = 0;
  uint64_t texturesMade_ = 0;
};

}  // namespace engine::sdl
