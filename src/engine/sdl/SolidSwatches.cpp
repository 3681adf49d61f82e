/*
 * Keeps one small texture per colour and tiles it over the rectangles to fill. Alpha is left out
 * of the key and set on the texture at each fill, so one swatch serves all opacities of its
 * colour. endFrame() advances the clock by which unused swatches age.
 */
#include "engine/sdl/SolidSwatches.h"

#include <algorithm>
#include <vector>

namespace engine::sdl {

SolidSwatches::~SolidSwatches() {
  for (auto& [rgb, s] : swatches_)
    if (s.texture) SDL_DestroyTexture(s.texture);
}

SDL_Texture* SolidSwatches::of(SDL_Color c) {
  const uint32_t rgb = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
  auto [it, fresh] = swatches_.try_emplace(rgb);
  Swatch& s = it->second;
  // Stamped on every request, so a colour in steady use does not age out.
  s.lastUsed = frame_;
  if (fresh) {
    // No alpha channel: SDL blends such a surface by its one alpha, a faster path than the
    // pixel-by-pixel blending of a fill.
    s.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC,
                                  kSide, kSide);
    if (s.texture) {
      const std::vector<Uint32> pixels(static_cast<size_t>(kSide) * kSide, rgb);
      SDL_UpdateTexture(s.texture, nullptr, pixels.data(), kSide * 4);
      SDL_SetTextureColorMod(s.texture, 255, 255, 255);
    }
  }
  return s.texture;
}

bool SolidSwatches::fill(const SDL_Rect& r, SDL_Color c, bool blend) {
  SDL_Texture* t = of(c);
  if (!t) return false;
  SDL_SetTextureBlendMode(t, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(t, blend ? c.a : 255);
  for (int y = r.y; y < r.y + r.h; y += kSide) {
    for (int x = r.x; x < r.x + r.w; x += kSide) {
      // The last column and row are cut to fit: a width of 300 is covered by tiles of 128, 128 and
      // 44. The source is cut alike, so nothing is scaled.
      const SDL_Rect part{x, y, std::min(kSide, r.x + r.w - x), std::min(kSide, r.y + r.h - y)};
      const SDL_Rect src{0, 0, part.w, part.h};
      SDL_RenderCopy(renderer_, t, &src, &part);
    }
  }
  return true;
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
