#pragma once
// Small textures of one solid colour each, for filling rectangles on SDL's software renderer.
// There a plain fill blends pixel by pixel when translucent, and writes its rows past the
// processor's caches when opaque; copying a swatch of the colour over the rectangle, tile by
// tile and unscaled, puts the same pixels there (a translucent one within one level of the
// fill's rounding) with SDL's row copies and its blending of whole surfaces, several times
// faster.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine::sdl {

class SolidSwatches {
 public:
  static constexpr int kSide = 128;
  static constexpr uint64_t kEvictAfterFrames = 600;

  explicit SolidSwatches(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SolidSwatches();
  SolidSwatches(const SolidSwatches&) = delete;

  // Fills `r` (whole pixels) with `c` blended by its alpha, or copied as is with `blend` off;
  // false when no swatch could be made (then nothing was drawn).
  bool fill(const SDL_Rect& r, SDL_Color c, bool blend);
  // Called once a drawn frame: frees swatches not used for a while.
  void endFrame();
  size_t size() const { return swatches_.size(); }

 private:
  struct Swatch {
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
  };
  SDL_Texture* of(SDL_Color c);

  SDL_Renderer* renderer_;
  std::unordered_map<uint32_t, Swatch> swatches_;
  uint64_t frame_ = 0;
};

}  // namespace engine::sdl
