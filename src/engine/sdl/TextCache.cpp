#include "engine/sdl/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/FontLibrary.h"

namespace engine::sdl {

TextCache::TextCache(SDL_Renderer* renderer, const FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextCache::~TextCache() { clear(); }

void TextCache::clear() {
  for (auto& [owner, e] : entries_)
    if (e.drawn.texture) SDL_DestroyTexture(e.drawn.texture);
  entries_.clear();
}

const TextTexture& TextCache::get(const void* owner, const TextKey& key,
                                  const std::vector<ui::TextLine>& lines, float lineHeight) {
  auto [it, fresh] = entries_.try_emplace(owner);
  Entry& e = it->second;
  e.lastUsed = frame_;
  if (fresh || !(e.key == key)) {
    e.key = key;
    rasterise(e, lines, lineHeight);
  }
  return e.drawn;
}

void TextCache::endFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
      if (it->second.drawn.texture) SDL_DestroyTexture(it->second.drawn.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextCache::rasterise(Entry& e, const std::vector<ui::TextLine>& lines, float lineHeight) {
  ++rasterisations_;
  if (e.drawn.texture) SDL_DestroyTexture(e.drawn.texture);
  e.drawn = {};
  const float s = e.key.rasterScale > 0 ? e.key.rasterScale : 1;
  TTF_Font* font = fonts_.font(static_cast<int>(std::lround(e.key.fontSize * s)));
  if (!font || lines.empty()) return;

  const float blockWidth = ui::maxLineWidth(lines);
  const float hfrac = ui::horizontalFraction(e.key.alignment);
  // A little room on the right for the last glyph's overhang.
  const int w = static_cast<int>(std::ceil(blockWidth * s)) + 2;
  const int h =
      static_cast<int>(std::ceil((lines.size() - 1) * lineHeight * s)) + TTF_FontHeight(font);
  if (w <= 2 || h <= 0 || w > 8192 || h > 8192) return;

  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return;
  SDL_FillRect(block, nullptr, 0);
  for (size_t i = 0; i < lines.size(); ++i) {
    const ui::TextLine& line = lines[i];
    float x = (blockWidth - line.width) * hfrac;
    const int y = static_cast<int>(std::lround(i * lineHeight * s));
    for (const ui::TextRun& run : line.runs) {
      if (!run.text.empty()) {
        SDL_Color c{static_cast<Uint8>(run.rgba >> 24), static_cast<Uint8>(run.rgba >> 16),
                    static_cast<Uint8>(run.rgba >> 8), static_cast<Uint8>(run.rgba)};
        if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), c)) {
          // Runs sit side by side on a clear block: copy, do not blend, so the block keeps
          // the glyphs' own coverage as its alpha.
          SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
          SDL_Rect dst{static_cast<int>(std::lround(x * s)), y, glyphs->w, glyphs->h};
          SDL_BlitSurface(glyphs, nullptr, block, &dst);
          SDL_FreeSurface(glyphs);
        }
      }
      x += run.width;
    }
  }
  e.drawn.texture = SDL_CreateTextureFromSurface(renderer_, block);
  SDL_FreeSurface(block);
  if (!e.drawn.texture) return;
  SDL_SetTextureBlendMode(e.drawn.texture, SDL_BLENDMODE_BLEND);
  e.drawn.pixelWidth = w;
  e.drawn.pixelHeight = h;
  e.drawn.width = w / s;
  e.drawn.height = h / s;
}

}  // namespace engine::sdl
