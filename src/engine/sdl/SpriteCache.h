#pragma once
// Textures for sprites: the picture file when resources/ holds one the front end can read,
// otherwise a placeholder, a rounded box in a muted colour of its own with the sprite's name on
// it, so portraits, goods and buttons stay recognisable without the pictures.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/Math.h"

namespace engine::sdl {

class FontLibrary;

struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels
  // Fully opaque but for, at most, the four corner squares `corner` pixels wide (a rounded
  // box): the opaque part can be copied without blending, which costs far less.
  bool opaque = false;
  int corner = 0;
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
  // The placeholder for a sprite drawn `pixelWidth` x `pixelHeight`, tinted by `tint`
  // (0xRRGGBB; the tint is baked in, so drawing it needs no colour modulation).
  const SpriteTexture* placeholder(const std::string& sprite, int pixelWidth, int pixelHeight,
                                   uint32_t tint = 0xFFFFFF);
  // Called once a drawn frame: frees placeholders not used for a while.
  void endFrame();
  void clear();

  // The placeholder colour of a sprite name: a muted hue from a hash of the name.
  static Color placeholderColor(const std::string& sprite);
  // The last part of a resource name ("Portrait/小明" → "小明").
  static std::string shortName(const std::string& sprite);

 private:
  struct Placeholder {
    SpriteTexture tex;
    uint64_t lastUsed = 0;
  };
  struct PlaceholderKey {
    std::string sprite;
    int w, h;
    uint32_t tint;
  };
  // Looked up by a view of the name, so a drawn frame makes no string copies.
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::tuple(std::string_view(a.sprite), a.w, a.h, a.tint) <
             std::tuple(std::string_view(b.sprite), b.w, b.h, b.tint);
    }
  };
  struct KeyView {
    std::string_view sprite;
    int w, h;
    uint32_t tint;
  };
  SpriteTexture makePlaceholder(const std::string& sprite, int w, int h, uint32_t tint);

  SDL_Renderer* renderer_;
  const FontLibrary& fonts_;
  uint64_t resourcesGeneration_ = 0;
  std::unordered_map<std::string, SpriteTexture> pictures_;  // texture null: none
  std::map<PlaceholderKey, Placeholder, KeyLess> placeholders_;
  uint64_t frame_ = 0;
};

}  // namespace engine::sdl
