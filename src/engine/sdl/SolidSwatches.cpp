#include "engine/sdl/SolidSwatches.h"

namespace engine::sdl {

namespace {
constexpr int kSide = 8;
}

SolidSwatches::~SolidSwatches() {
  for (auto& [rgb, s] : swatches_)
    if (s.texture) SDL_DestroyTexture(s.texture);
}

SDL_Texture* SolidSwatches::of(SDL_Color c) {
  const uint32_t rgb = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
  auto [it, fresh] = swatches_.try_emplace(rgb);
  Swatch& s = it->second;
  s.lastUsed = frame_;
  if (fresh) {
    SDL_Surface* surf =
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surf) {
      SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, c.r, c.g, c.b, 255));
      s.texture = SDL_CreateTextureFromSurface(renderer_, surf);
      SDL_FreeSurface(surf);
    }
    if (s.texture) {
      // Stretched by picking pixels, not by mixing them: every pixel is the colour.
      SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeNearest);
      SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_NONE);
    }
  }
  return s.texture;
}

void SolidSwatches::endFrame() {
  ++frame_;
  for (auto it = swatches_.begin(); it != swatches_.end();) {
    if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = swatches_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
