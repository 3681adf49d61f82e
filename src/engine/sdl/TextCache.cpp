/*
 * Keeps one texture per owner and redraws it only when the key changes. get() compares the
 * incoming key with the stored one and, on a difference, has rasterise() draw the runs onto a
 * surface in memory, crop it to its inked pixels and upload that. get() also stamps the entry with
 * the frame counter that endFrame() advances, so age is counted in endFrame() calls.
 */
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

// `lines` and `lineHeight` are not compared: a change in them that leaves the key equal keeps the
// old texture.
const TextTexture& TextCache::get(const void* owner, const TextKey& key,
                                  const std::vector<ui::TextLine>& lines, float lineHeight) {
  auto [it, fresh] = entries_.try_emplace(owner);
  Entry& e = it->second;
  e.lastUsed = frame_;
  if (fresh || !(e.key == key)) {
    // The view in `key` belongs to the caller, so the entry compares against its own copy on later
    // calls.
    e.text.assign(key.text);
    e.key = key;
    e.key.text = e.text;  // the entry stays where the map put it
    rasterise(e, lines, lineHeight);
  }
  return e.drawn;
}

void TextCache::endFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used at frame 10 survives at 310 (difference 300) and goes at 311.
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
  // The font is opened at the scaled size, so size 20 at scale 1.5 is drawn with a 30 pixel font.
  const float s = e.key.rasterScale > 0 ? e.key.rasterScale : 1;
  TTF_Font* font = fonts_.font(static_cast<int>(std::lround(e.key.fontSize * s)));
  if (!font || lines.empty()) return;

  const float blockWidth = ui::maxLineWidth(lines);
  const float hfrac = ui::horizontalFraction(e.key.alignment);
  // A little room on the right for the last glyph's overhang.
  const int w = static_cast<int>(std::ceil(blockWidth * s)) + 2;
  const int h =
      static_cast<int>(std::ceil((lines.size() - 1) * lineHeight * s)) + TTF_FontHeight(font);
  // The margin alone makes w 2, so w <= 2 means no width. The key is already stored, so a failed
  // or empty text is not tried again until its key changes.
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
      // The pen moves by the laid-out width, not the glyph surface's, so rounding does not add up
      // along the line.
      x += run.width;
    }
  }
  // The inked box: rows and columns with any coverage.
  int x0 = w, x1 = -1, y0 = h, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(block->pixels) +
                                                      static_cast<size_t>(y) * block->pitch);
    int first = 0;
    while (first < w && (row[first] >> 24) == 0) ++first;
    // Skipping blank rows here also guarantees that the backward scan below meets an inked pixel.
    if (first == w) continue;
    int last = w - 1;
    while ((row[last] >> 24) == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0) {  // blank (spaces only)
    SDL_FreeSurface(block);
    return;
  }
  const int cw = x1 - x0 + 1, ch = y1 - y0 + 1;
  // This surface borrows the block's pixels and pitch, so the block must outlive the upload.
  SDL_Surface* inked = SDL_CreateRGBSurfaceWithFormatFrom(
      static_cast<Uint8*>(block->pixels) + static_cast<size_t>(y0) * block->pitch + x0 * 4, cw, ch,
      32, block->pitch, SDL_PIXELFORMAT_ARGB8888);
  if (inked) {
    e.drawn.texture = SDL_CreateTextureFromSurface(renderer_, inked);
    SDL_FreeSurface(inked);
  }
  SDL_FreeSurface(block);
  if (!e.drawn.texture) return;
  SDL_SetTextureBlendMode(e.drawn.texture, SDL_BLENDMODE_BLEND);
  e.drawn.pixelWidth = cw;
  e.drawn.pixelHeight = ch;
  // Back to layout pixels: a first inked column of 6 at scale 2 gives left = 3.
  e.drawn.left = x0 / s;
  e.drawn.top = y0 / s;
  e.drawn.width = cw / s;
  e.drawn.height = ch / s;
}

}  // namespace engine::sdl
