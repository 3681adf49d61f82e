/*
 * Turns sprite names into textures: the decoded picture where there is one, else parts for a
 * coloured box bearing the name. picture() answers at once from what is ready and queues a decode
 * for what is not; collectDecoded() later turns finished decodes into textures, matching them to
 * their requests through jobs_. Entries are stamped with frame_, and endFrame() advances it and
 * frees what has aged or exceeds the picture budget. A change of the resources' generation empties
 * everything at the next picture lookup.
 */
#include "engine/sdl/SpriteCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/FontLibrary.h"

namespace engine::sdl {

namespace {

// Sides beyond this are drawn as this: a box can be far larger than the screen, but not endless.
constexpr int kMaxPlaceholderSide = 1 << 16;

constexpr SDL_Color kInk{40, 40, 44, 255};

// The hue picks which two channels get c and x, and m lifts all three so that the largest equals
// v. Hue 120, s 0.5, v 0.8 gives c 0.4, x 0 and m 0.4, so the colour is (0.4, 0.8, 0.4).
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

// The 32-bit product wraps by design. Unlike std::hash, the result is the same on every platform,
// so a name keeps its colour.
uint32_t fnv1a(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255)); }

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const FontLibrary& fonts, size_t pictureBudget)
    : renderer_(renderer), fonts_(fonts), pictureBudget_(pictureBudget) {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
    // The renderer's limits can only lower the sides allowed; a limit of 0 means it states none.
    if (info.max_texture_width > 0) maxSideW_ = std::min(maxSideW_, info.max_texture_width);
    if (info.max_texture_height > 0) maxSideH_ = std::min(maxSideH_, info.max_texture_height);
  }
}

SpriteCache::~SpriteCache() { clear(); }

void SpriteCache::freeArt(Art& art) {
  for (auto& [key, part] : art.corners)
    if (part.texture) SDL_DestroyTexture(part.texture);
  for (auto& [size, part] : art.labels)
    if (part.texture) SDL_DestroyTexture(part.texture);
  art.corners.clear();
  art.labels.clear();
}

void SpriteCache::freePictures(Source& src) {
  for (auto& [size, e] : src.sizes) {
    if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    pictureBytes_ -= e.bytes;
  }
  src.sizes.clear();
}

void SpriteCache::clear() {
  for (auto& [name, src] : pictures_) freePictures(src);
  pictures_.clear();
  jobs_.clear();  // what is still being decoded is dropped when it comes back
  missed_ = 0;
  for (auto& [name, art] : placeholders_) freeArt(art);
  placeholders_.clear();
}

// Counts textures, not entries: a part that could not be made keeps an entry with a null texture.
size_t SpriteCache::placeholderTextures() const {
  size_t n = 0;
  for (const auto& [name, art] : placeholders_) {
    for (const auto& [key, part] : art.corners) n += part.texture != nullptr;
    for (const auto& [size, part] : art.labels) n += part.texture != nullptr;
  }
  return n;
}

Color SpriteCache::placeholderColor(const std::string& sprite) {
  const uint32_t h = fnv1a(sprite);
  // Hue, saturation and brightness draw on different bits of the hash. A hash of 1000 gives hue
  // 280, saturation 0.31 and brightness 0.68.
  const float hue = static_cast<float>(h % 360);
  const float sat = 0.30f + ((h >> 9) % 16) / 100.0f;   // 0.30 .. 0.45
  const float val = 0.68f + ((h >> 13) % 12) / 100.0f;  // 0.68 .. 0.79
  return fromHsv(hue, sat, val);
}

// "ui/icons/coin" becomes "coin". A name ending in a slash gives an empty label, and placeholder()
// then draws the box without text.
std::string SpriteCache::shortName(const std::string& sprite) {
  const size_t slash = sprite.find_last_of("/\\");
  return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

size_t SpriteCache::pictureTextures() const {
  size_t n = 0;
  for (const auto& [name, src] : pictures_)
    for (const auto& [size, e] : src.sizes) n += e.texture.texture != nullptr;
  return n;
}

SpriteCache::Source& SpriteCache::sourceFor(const std::string& sprite) {
  // Clearing here destroys the textures, so pointers handed out by earlier lookups do not outlive
  // a change of generation.
  if (Resources::generation() != resourcesGeneration_) {
    clear();
    resourcesGeneration_ = Resources::generation();
  }
  auto it = pictures_.find(std::string_view(sprite));
  if (it == pictures_.end()) {
    Source src;
    // Looked up once; a missing or refused name is logged there, once.
    if (auto file = Resources::findSprite(sprite)) {
      src.file = *file;
      src.vector = isVectorPicture(*file);
    } else {
      // The failure is kept as an entry, so picture() answers from it without searching again.
      src.failed = true;
    }
    it = pictures_.emplace(sprite, std::move(src)).first;
  }
  return it->second;
}

SpriteCache::Size SpriteCache::pictureSize(const Source& src, int w, int h) const {
  // Pictures that are not vector are kept at a single size whatever is asked; {0, 0} is the key
  // they share.
  if (!src.vector) return {0, 0};
  w = std::max(1, w);
  h = std::max(1, h);
  // Too large: the same proportions, as large as allowed.
  double s = std::min({1.0, static_cast<double>(maxSideW_) / w, static_cast<double>(maxSideH_) / h,
                       std::sqrt(static_cast<double>(kMaxPictureArea) / (double(w) * h))});
  // Area grows with the square of the scale, hence the root above. With sides limited to 4096 and
  // the area allowing it, 8192 x 2048 gets s = 0.5 and becomes 4096 x 1024.
  if (s < 1) {
    w = std::max(1, static_cast<int>(w * s));
    h = std::max(1, static_cast<int>(h * s));
  }
  return {w, h};
}

void SpriteCache::decode(const std::string& sprite, const Source& src, Size size, Sized& entry,
                         bool urgent) {
  const uint64_t id = ++nextJob_;
  // The job remembers the name and size rather than a pointer to the entry, which may be gone when
  // the result arrives.
  jobs_.emplace(id, std::make_pair(sprite, size));
  entry.decoding = true;
  loader_.request({id, src.file, size.first, size.second}, urgent);
}

// Ready comes with a texture, perhaps of another size; Pending means a decode is under way and
// nothing can stand in. A failed source gives a default lookup. The pixel size counts only for
// vector pictures.
PictureLookup SpriteCache::picture(const std::string& sprite, int pixelWidth, int pixelHeight) {
  Source& src = sourceFor(sprite);
  if (src.failed) return {};
  const Size size = pictureSize(src, pixelWidth, pixelHeight);
  auto [it, fresh] = src.sizes.try_emplace(size);
  Sized& e = it->second;
  // Missing a frame restarts the count, so firstAsked marks the start of an unbroken run of frames
  // wanting this size.
  if (fresh || e.lastAsked + 1 < frame_) e.firstAsked = frame_;
  e.lastAsked = frame_;
  if (e.texture.texture) return {PictureLookup::State::Ready, &e.texture};

  // Another size stands in, the nearest in area, until this one is made.
  Sized* standIn = nullptr;
  double best = 0;
  for (auto& [other, o] : src.sizes) {
    if (!o.texture.texture) continue;
    // The logarithm makes the measure one of ratio: for 100 x 100, both 200 x 200 and 50 x 50 are
    // about ln 4 away. Adding 1 keeps it finite for the {0, 0} key.
    const double ratio = std::fabs(std::log((double(other.first) * other.second + 1) /
                                            (double(size.first) * size.second + 1)));
    if (!standIn || ratio < best) standIn = &o, best = ratio;
  }
  if (!e.decoding && (!standIn || exact_ || frame_ - e.firstAsked + 1 >= kSettleFrames))
    decode(sprite, src, size, e, standIn == nullptr || exact_);
  if (standIn) {
    standIn->lastAsked = frame_;
    if (exact_) ++missed_;  // drawn for now, but waited for at its own size
    return {PictureLookup::State::Ready, &standIn->texture};
  }
  ++missed_;
  return {PictureLookup::State::Pending, nullptr};
}

void SpriteCache::collectDecoded() {
  // From here missed_ counts the lookups made since this collection, which is what
  // waitForPictures() goes by.
  missed_ = 0;
  if (jobs_.empty()) return;
  for (PictureLoader::Result& r : loader_.takeFinished()) {
    auto job = jobs_.find(r.id);
    if (job == jobs_.end()) continue;  // asked for before the resources changed
    // Taken out of the job before the erase below destroys it.
    const auto [sprite, size] = std::move(job->second);
    jobs_.erase(job);
    auto it = pictures_.find(std::string_view(sprite));
    if (it == pictures_.end()) continue;
    Source& src = it->second;
    if (src.failed) continue;  // another size of it could not be decoded
    SDL_Surface* s = r.picture.surface.get();
    SDL_Texture* tex = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
    if (!tex) {
      Log::warning("picture " + sprite + " (" + src.file.string() + ") cannot be " +
                   (s ? "shown: " + std::string(SDL_GetError()) : "decoded: " + r.picture.error) +
                   "; drawn as a placeholder");
      // One size failing fails the whole sprite: its other sizes are freed, and results still to
      // come for it are skipped above.
      freePictures(src);
      src.failed = true;
      continue;
    }
    ++texturesMade_;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    Sized& e = src.sizes[size];
    if (e.texture.texture) {  // cannot happen: one decode at a time for each size
      SDL_DestroyTexture(e.texture.texture);
      pictureBytes_ -= e.bytes;
    }
    e.decoding = false;
    e.texture = {tex, s->w, s->h, r.picture.opaque, r.picture.core};
    // Counted at four bytes a pixel, so 256 x 256 is 262144 bytes. The same figure is taken off
    // again when the texture is freed, which keeps pictureBytes_ in balance.
    e.bytes = static_cast<size_t>(s->w) * s->h * 4;
    // A decode may outlast the interest in it; stamping it now keeps the new texture from being
    // evicted for the age of its request.
    e.lastAsked = std::max(e.lastAsked, frame_);
    pictureBytes_ += e.bytes;
  }
}

// Returns false without waiting when no lookup since the last collection went short.
bool SpriteCache::waitForPictures(std::chrono::steady_clock::time_point deadline) {
  return missed_ > 0 && loader_.waitForFinished(deadline);
}

void SpriteCache::evictPictures() {
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    Source& src = it->second;
    for (auto e = src.sizes.begin(); e != src.sizes.end();) {
      // A size being decoded stays whatever its age, so the source is still there when the result
      // arrives.
      if (!e->second.decoding && frame_ - e->second.lastAsked > kPictureEvictAfterFrames) {
        if (e->second.texture.texture) SDL_DestroyTexture(e->second.texture.texture);
        pictureBytes_ -= e->second.bytes;
        e = src.sizes.erase(e);
      } else {
        ++e;
      }
    }
    // A failed one stays, so that it is neither decoded nor logged again.
    if (src.sizes.empty() && !src.failed)
      it = pictures_.erase(it);
    else
      ++it;
  }
  if (pictureBytes_ <= pictureBudget_) return;
  // Over the budget: the least lately drawn of those not in the frame just made go first.
  std::vector<std::pair<uint64_t, std::pair<Source*, Size>>> idle;
  for (auto& [name, src] : pictures_)
    for (auto& [size, e] : src.sizes)
      if (e.texture.texture && e.lastAsked + 1 < frame_)
        idle.push_back({e.lastAsked, {&src, size}});
  // endFrame() has already advanced frame_, so the frame just made is frame_ - 1 and its pictures
  // are not listed. They can therefore hold the total above the budget. The Source pointers stay
  // good because this pass erases sizes, not sources.
  std::sort(idle.begin(), idle.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [when, at] : idle) {
    if (pictureBytes_ <= pictureBudget_) break;
    auto e = at.first->sizes.find(at.second);
    SDL_DestroyTexture(e->second.texture.texture);
    pictureBytes_ -= e->second.bytes;
    at.first->sizes.erase(e);
  }
}

SpriteCache::Art& SpriteCache::artFor(const std::string& sprite) {
  auto it = placeholders_.find(std::string_view(sprite));
  if (it == placeholders_.end()) {
    Art art;
    art.base = placeholderColor(sprite);
    art.edge = {art.base.r * 0.8f, art.base.g * 0.8f, art.base.b * 0.8f, 1};
    art.label = shortName(sprite);
    it = placeholders_.emplace(sprite, std::move(art)).first;
  }
  // Keeps the entry as a whole; its corners and labels carry stamps of their own and can go
  // sooner.
  it->second.lastUsed = frame_;
  return it->second;
}

const SpriteCache::Part& SpriteCache::cornersFor(Art& art, float radius, float rim) {
  // The bits of the two floats form the key, so only exactly equal radii and rims share a texture.
  uint32_t r = 0, m = 0;
  std::memcpy(&r, &radius, sizeof r);
  std::memcpy(&m, &rim, sizeof m);
  auto [it, fresh] = art.corners.try_emplace((uint64_t{r} << 32) | m);
  Part& part = it->second;
  part.lastUsed = frame_;
  // A part that could not be made stays with a null texture and is not tried again until it is
  // pruned.
  if (!fresh) return part;
  // The corners of a box twice their side: each quarter is the corner of any larger box with
  // the same radius and rim.
  const int side = 2 * static_cast<int>(std::ceil(radius));
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surf) return part;
  const float w = static_cast<float>(side), h = w;
  auto* px = static_cast<Uint32*>(surf->pixels);
  const int pitch = surf->pitch / 4;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Distance inside the rounded outline (negative outside), softened by its coverage.
      const float fx = x + 0.5f, fy = y + 0.5f;
      // The nearest point of the inner box, whose corners are the centres of the arcs. Rounding
      // side up keeps w - radius from falling below radius, as clamp requires. With radius 12 the
      // first pixel's centre is 11.5 off both ways, 16.26 in all, so inside is -4.26 and its alpha
      // 0.
      const float cx = std::clamp(fx, radius, w - radius), cy = std::clamp(fy, radius, h - radius);
      const float dx = fx - cx, dy = fy - cy;
      const float inside = (dx != 0 || dy != 0) ? radius - std::sqrt(dx * dx + dy * dy)
                                                : std::min({fx, w - fx, fy, h - fy});
      const Color& k = inside < rim ? art.edge : art.base;
      const Uint32 a = byte(clamp01(inside + 0.5f));
      px[y * pitch + x] =
          (a << 24) | (Uint32{byte(k.r)} << 16) | (Uint32{byte(k.g)} << 8) | byte(k.b);
    }
  }
  part.texture = SDL_CreateTextureFromSurface(renderer_, surf);
  SDL_FreeSurface(surf);
  if (part.texture) {
    ++texturesMade_;
    part.w = part.h = side;
  }
  return part;
}

// Measures without rendering, so no texture is made at a size that may then be shrunk. A width
// that cannot be measured is kept as 0.
int SpriteCache::labelWidth(Art& art, int fontSize) {
  auto [it, fresh] = art.labelWidths.try_emplace(fontSize, 0);
  if (fresh) {
    int tw = 0, th = 0;
    TTF_Font* font = fonts_.font(fontSize);
    if (font && TTF_SizeUTF8(font, art.label.c_str(), &tw, &th) == 0) it->second = tw;
  }
  return it->second;
}

const SpriteCache::Part* SpriteCache::labelFor(Art& art, int fontSize) {
  auto [it, fresh] = art.labels.try_emplace(fontSize);
  Part& part = it->second;
  part.lastUsed = frame_;
  if (fresh) {
    TTF_Font* font = fonts_.font(fontSize);
    SDL_Surface* ink = font ? TTF_RenderUTF8_Blended(font, art.label.c_str(), kInk) : nullptr;
    if (ink) {
      // The name over the base colour, as it sits in the box: opaque all through.
      SDL_Surface* tile =
          SDL_CreateRGBSurfaceWithFormat(0, ink->w, ink->h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (tile) {
        SDL_FillRect(
            tile, nullptr,
            SDL_MapRGBA(tile->format, byte(art.base.r), byte(art.base.g), byte(art.base.b), 255));
        SDL_SetSurfaceBlendMode(ink, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(ink, nullptr, tile, nullptr);
        auto* px = static_cast<Uint32*>(tile->pixels);
        // Sets the top byte, alpha in ARGB8888, to 255 in every pixel, whatever the blit left
        // there.
        for (int y = 0; y < tile->h; ++y)
          for (int x = 0; x < tile->w; ++x) px[y * (tile->pitch / 4) + x] |= 0xFF000000u;
        part.texture = SDL_CreateTextureFromSurface(renderer_, tile);
        if (part.texture) {
          ++texturesMade_;
          part.w = tile->w;
          part.h = tile->h;
        }
        SDL_FreeSurface(tile);
      }
      SDL_FreeSurface(ink);
    }
  }
  return part.texture ? &part : nullptr;
}

PlaceholderParts SpriteCache::placeholder(const std::string& sprite, int w, int h) {
  w = std::clamp(w, 1, kMaxPlaceholderSide);
  h = std::clamp(h, 1, kMaxPlaceholderSide);
  Art& art = artFor(sprite);
  PlaceholderParts p;
  p.width = w;
  p.height = h;
  p.base = {byte(art.base.r), byte(art.base.g), byte(art.base.b), 255};
  p.edge = {byte(art.edge.r), byte(art.edge.g), byte(art.edge.b), 255};
  // A rounded box with a slightly darker rim; small boxes get smaller corners and rims.
  const float radius = std::min({12.0f, w * 0.25f, h * 0.25f});
  // A 40 x 20 box gets radius min(12, 10, 5) = 5 and rim min(2, 4, 2) = 2.
  const float rim = std::min({2.0f, w * 0.1f, h * 0.1f});
  while (p.rim + 0.5f < rim) ++p.rim;  // pixels whose centre lies within the rim
  p.corner = static_cast<int>(std::ceil(radius));
  // Two corners must fit along each side. A side of 1 pixel rounds its radius of 0.25 up to a
  // corner of 1 and fails, so that box is drawn square.
  if (p.corner > 0 && 2 * p.corner <= w && 2 * p.corner <= h) {
    p.corners = cornersFor(art, radius, rim).texture;
  } else {
    p.corner = 0;
  }
  if (!p.corners) p.corner = 0;

  // The name, small, centred; shrunk to fit narrow boxes.
  if (art.label.empty() || w < 8 || h < 8) return p;
  int size = std::clamp(static_cast<int>(std::min(16.0f, h * 0.35f)), 6, 16);
  const int tw = labelWidth(art, size);
  // Width is taken as proportional to font size: a name 120 wide at size 16 in a box 86 wide gets
  // 16 * 80 / 120 = 10. Below 6 it shrinks no more and is cut instead.
  if (tw > w - 6 && tw > 0) size = std::max(6, size * (w - 6) / tw);
  const Part* label = labelFor(art, size);
  if (!label) return p;
  // Kept within the rim: only a box too small to read would have it reach further.
  SDL_Rect at{(w - label->w) / 2, (h - label->h) / 2, label->w, label->h};
  const SDL_Rect inner{p.rim, p.rim, w - 2 * p.rim, h - 2 * p.rim};
  if (!SDL_IntersectRect(&at, &inner, &p.labelAt)) return p;
  p.label = label->texture;
  // The part of the label that is left after the cut: 50 wide in a box of 30 with a rim of 2, it
  // starts at -10, so 26 pixels are shown from column 12 on.
  p.labelSrc = {p.labelAt.x - at.x, p.labelAt.y - at.y, p.labelAt.w, p.labelAt.h};
  return p;
}

template <class Map>
void SpriteCache::prune(Map& parts) const {
  for (auto p = parts.begin(); p != parts.end();) {
    if (frame_ - p->second.lastUsed > kEvictAfterFrames) {
      if (p->second.texture) SDL_DestroyTexture(p->second.texture);
      p = parts.erase(p);
    } else {
      ++p;
    }
  }
}

void SpriteCache::endFrame() {
  // Advanced before the evictions, so what the frame just made used has an age of 1.
  ++frame_;
  evictPictures();
  for (auto it = placeholders_.begin(); it != placeholders_.end();) {
    Art& art = it->second;
    if (frame_ - art.lastUsed > kEvictAfterFrames) {
      freeArt(art);
      it = placeholders_.erase(it);
      continue;
    }
    prune(art.corners);
    prune(art.labels);
    ++it;
  }
}

}  // namespace engine::sdl
