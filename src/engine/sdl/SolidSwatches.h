#pragma once
// Small textures of one solid colour each, for drawing opaque rectangles on SDL's software
// renderer. There, a plain fill writes its rows past the processor's caches, which costs far
// more than its pixels for boxes of a few hundred pixels, once other drawings blend over them;
// copying a tiny swatch stretched over the same rectangle puts exactly the same pixels there at
// the cost of an ordinary copy.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine::sdl {

class SolidSwatches {
 public:
  static constexpr uint64_t kEvictAfterFrames = 600;

  explicit SolidSwatches(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SolidSwatches();
  SolidSwatches(const SolidSwatches&) = delete;

  // The swatch of an opaque colour; null when it cannot be made.
  SDL_Texture* of(SDL_Color c);
  // Called once a drawn frame: frees swatches not used for a while.
  void endFrame();
  size_t size() const { return swatches_.size(); }

 private:
  struct Swatch {
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<uint32_t, Swatch> swatches_;
  uint64_t frame_ = 0;
};

}  // namespace engine::sdl
