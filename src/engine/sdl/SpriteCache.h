#pragma once
// Textures for sprites: the picture file when resources/ holds one the front end can read,
// otherwise a placeholder, a rounded box in a muted colour of its own with the sprite's name on
// it, so portraits, goods and buttons stay recognisable without the pictures.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/Math.h"

namespace engine::sdl {

class FontLibrary;

struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels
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
  // The placeholder for a sprite drawn `pixelWidth` x `pixelHeight`.
  const SpriteTexture* placeholder(const std::string& sprite, int pixelWidth, int pixelHeight);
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
  SDL_Texture* makePlaceholder(const std::string& sprite, int w, int h);

  SDL_Renderer* renderer_;
  const FontLibrary& fonts_;
  uint64_t resourcesGeneration_ = 0;
  std::unordered_map<std::string, SpriteTexture> pictures_;  // texture null: none
  std::map<std::tuple<std::string, int, int>, Placeholder> placeholders_;
  uint64_t frame_ = 0;
};

}  // namespace engine::sdl
