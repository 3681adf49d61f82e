#include "engine/sdl/SpriteCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/FontLibrary.h"

namespace engine::sdl {

namespace {

constexpr int kMaxPlaceholderSide = 2048;

Color fromHsv(float h, float s, float v) {
  const float c = v * s;
  const float hp = std::fmod(h / 60.0f, 6.0f);
  const float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  if (hp < 1)
    r = c, g = x;
  else if (hp < 2)
    r = x, g = c;
  else if (hp < 3)
    g = c, b = x;
  else if (hp < 4)
    g = x, b = c;
  else if (hp < 5)
    r = x, b = c;
  else
    r = c, b = x;
  const float m = v - c;
  return {r + m, g + m, b + m, 1};
}

uint32_t fnv1a(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255)); }

// No pixel of the picture lets anything through.
bool isOpaque(SDL_Surface* s) {
  if (s->format->Amask == 0) return true;
  if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  const Uint32 amask = s->format->Amask;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                      static_cast<size_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & amask) != amask) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts) {}

SpriteCache::~SpriteCache() { clear(); }

void SpriteCache::clear() {
  for (auto& [name, t] : pictures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  pictures_.clear();
  for (auto& [key, p] : placeholders_)
    if (p.tex.texture) SDL_DestroyTexture(p.tex.texture);
  placeholders_.clear();
}

Color SpriteCache::placeholderColor(const std::string& sprite) {
  const uint32_t h = fnv1a(sprite);
  const float hue = static_cast<float>(h % 360);
  const float sat = 0.30f + ((h >> 9) % 16) / 100.0f;   // 0.30 .. 0.45
  const float val = 0.68f + ((h >> 13) % 12) / 100.0f;  // 0.68 .. 0.79
  return fromHsv(hue, sat, val);
}

std::string SpriteCache::shortName(const std::string& sprite) {
  const size_t slash = sprite.find_last_of("/\\");
  return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

const SpriteTexture* SpriteCache::picture(const std::string& sprite) {
  if (Resources::generation() != resourcesGeneration_) {
    clear();
    resourcesGeneration_ = Resources::generation();
  }
  auto it = pictures_.find(sprite);
  if (it == pictures_.end()) {
    SpriteTexture t;
    if (Resources::isSafeName(sprite)) {
      if (auto file = Resources::findSprite(sprite)) {
        // Pictures this build reads: BMP through SDL itself. Others keep the placeholder.
        if (SDL_Surface* s = SDL_LoadBMP(file->c_str())) {
          t.texture = SDL_CreateTextureFromSurface(renderer_, s);
          t.width = s->w;
          t.height = s->h;
          t.opaque = isOpaque(s);
          SDL_FreeSurface(s);
          if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        } else {
          Log::warning("picture " + file->string() +
                       " is in a format this build does not read; drawn as a placeholder");
        }
      }
    }
    it = pictures_.emplace(sprite, t).first;
  }
  return it->second.texture ? &it->second : nullptr;
}

const SpriteTexture* SpriteCache::placeholder(const std::string& sprite, int w, int h,
                                              uint32_t tint) {
  w = std::clamp(w, 1, kMaxPlaceholderSide);
  h = std::clamp(h, 1, kMaxPlaceholderSide);
  tint &= 0xFFFFFF;
  auto it = placeholders_.find(KeyView{sprite, w, h, tint});
  if (it == placeholders_.end())
    it = placeholders_
             .emplace(PlaceholderKey{sprite, w, h, tint},
                      Placeholder{makePlaceholder(sprite, w, h, tint), frame_})
             .first;
  Placeholder& p = it->second;
  p.lastUsed = frame_;
  return p.tex.texture ? &p.tex : nullptr;
}

void SpriteCache::endFrame() {
  ++frame_;
  for (auto it = placeholders_.begin(); it != placeholders_.end();) {
    if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
      if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
      it = placeholders_.erase(it);
    } else {
      ++it;
    }
  }
}

SpriteTexture SpriteCache::makePlaceholder(const std::string& sprite, int w, int h, uint32_t tint) {
  SpriteTexture out;
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surf) return out;
  const Color c = placeholderColor(sprite);
  const Color edge{c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1};
  // A rounded box with a slightly darker rim, corners softened by their coverage.
  const float radius = std::min({12.0f, w * 0.25f, h * 0.25f});
  const float rim = std::min({2.0f, w * 0.1f, h * 0.1f});
  auto* px = static_cast<Uint32*>(surf->pixels);
  const int pitch = surf->pitch / 4;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Distance inside the rounded outline (negative outside).
      const float fx = x + 0.5f, fy = y + 0.5f;
      const float cx = std::clamp(fx, radius, w - radius), cy = std::clamp(fy, radius, h - radius);
      const float dx = fx - cx, dy = fy - cy;
      float inside;
      if (dx != 0 || dy != 0) {
        inside = radius - std::sqrt(dx * dx + dy * dy);
      } else {
        inside = std::min({fx, w - fx, fy, h - fy});
      }
      const float cover = clamp01(inside + 0.5f);
      const Color& k = inside < rim ? edge : c;
      px[y * pitch + x] = SDL_MapRGBA(surf->format, byte(k.r), byte(k.g), byte(k.b), byte(cover));
    }
  }

  // The name, small, centred; shrunk to fit narrow boxes.
  const std::string label = shortName(sprite);
  int size = std::clamp(static_cast<int>(std::min(16.0f, h * 0.35f)), 6, 16);
  if (!label.empty() && w >= 8 && h >= 8) {
    TTF_Font* font = fonts_.font(size);
    int tw = 0, th = 0;
    if (font && TTF_SizeUTF8(font, label.c_str(), &tw, &th) == 0 && tw > w - 6 && tw > 0) {
      size = std::max(6, size * (w - 6) / tw);
      font = fonts_.font(size);
    }
    if (font) {
      const SDL_Color ink{40, 40, 44, 255};
      if (SDL_Surface* t = TTF_RenderUTF8_Blended(font, label.c_str(), ink)) {
        SDL_Rect dst{(w - t->w) / 2, (h - t->h) / 2, t->w, t->h};
        SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(t, nullptr, surf, &dst);
        SDL_FreeSurface(t);
      }
    }
  }
  // Only the corner squares let anything through; the name's blending may have left the
  // box a shade short of opaque under its strokes, so the rest is made exactly opaque. The
  // tint is applied as the renderer would modulate it, (channel * tint) / 255.
  const int corner = static_cast<int>(std::ceil(radius));
  const Uint32 tr = (tint >> 16) & 0xFF, tg = (tint >> 8) & 0xFF, tb = tint & 0xFF;
  for (int y = 0; y < h; ++y) {
    const bool capRow = y < corner || y >= h - corner;
    for (int x = 0; x < w; ++x) {
      Uint32& q = px[y * pitch + x];
      Uint32 a = q >> 24, r = (q >> 16) & 0xFF, g = (q >> 8) & 0xFF, b = q & 0xFF;
      if (!(capRow && (x < corner || x >= w - corner))) a = 255;
      if (tint != 0xFFFFFF) r = r * tr / 255, g = g * tg / 255, b = b * tb / 255;
      q = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  out.texture = SDL_CreateTextureFromSurface(renderer_, surf);
  SDL_FreeSurface(surf);
  if (!out.texture) return out;
  SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
  out.width = w;
  out.height = h;
  out.opaque = true;
  out.corner = corner;
  return out;
}

}  // namespace engine::sdl
