#include "engine/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/sdl/SolidSwatches.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/TextMetrics.h"

namespace engine::sdl {

namespace {

constexpr float kW = Runtime::kScreenWidth;
constexpr float kH = Runtime::kScreenHeight;

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255)); }

// Raster scales change in small steps, so a slow camera zoom does not remake text each frame.
float quantise(float s) { return std::max(0.125f, std::round(s * 8) / 8); }

bool upright(const Affine& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }

// Where an edge at output pixel `k` (or a length of `k` output pixels) is placed in logical
// pixels. The software renderer truncates what it is given, so the edge goes an eighth of a
// pixel into the pixel, which truncation keeps on it; the others take it as it is.
float pixelEdge(int k, float scale, bool truncates) {
  const float nudge = truncates ? (k >= 0 ? 0.125f : -0.125f) : 0.0f;
  return (k + nudge) / scale;
}

}  // namespace

// A texture `w` x `h` drawn within half an output pixel of that size is put on whole output
// pixels at exactly its size, so that the renderer copies it rather than scales it.
bool SceneDrawer::snapToPixels(SDL_FRect& dst, int w, int h) const {
  const float ow = dst.w * outputScaleX_, oh = dst.h * outputScaleY_;
  if (std::fabs(ow - w) >= 0.5f || std::fabs(oh - h) >= 0.5f) return false;
  const bool truncates = swatches_ != nullptr;
  const int x = static_cast<int>(std::lround(dst.x * outputScaleX_));
  const int y = static_cast<int>(std::lround(dst.y * outputScaleY_));
  // Sizes are truncated on their own, as positions are.
  dst.x = pixelEdge(x, outputScaleX_, truncates);
  dst.y = pixelEdge(y, outputScaleY_, truncates);
  dst.w = pixelEdge(w, outputScaleX_, truncates);
  dst.h = pixelEdge(h, outputScaleY_, truncates);
  return true;
}

void SceneDrawer::collectWorld(GameObject& o) {
  if (!o.activeInHierarchy()) return;
  for (auto& c : o.components()) {
    if (!c->enabled() || c->destroyPending()) continue;
    if (auto* s = c->as<ui::SpriteRenderer>())
      worldItems_.push_back({s, nullptr, s->sortingOrder});
    else if (auto* t = c->as<ui::TextMesh>())
      worldItems_.push_back({nullptr, t, t->sortingOrder});
  }
  for (auto& ch : o.children()) collectWorld(*ch);
}

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, TextCache& texts, SpriteCache& sprites)
    : renderer_(renderer), texts_(texts), sprites_(sprites) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    swatches_ = std::make_unique<SolidSwatches>(renderer_);
}

SceneDrawer::~SceneDrawer() = default;

bool SceneDrawer::draw(float pixelScale, bool always, std::chrono::milliseconds pictureWait) {
  scale_ = pixelScale > 0 ? pixelScale : 1;
  const auto deadline = std::chrono::steady_clock::now() + pictureWait;
  make();
  // Made again as long as pictures it lacks come in within the wait.
  while (sprites_.picturesMissed() > 0 && sprites_.waitForPictures(deadline)) make();
  texts_.endFrame();
  sprites_.endFrame();

  // The same drawings of the same textures show the same picture.
  const uint64_t made = texts_.rasterisations() + sprites_.texturesMade();
  if (!always && shownValid_ && made == shownTextures_ && list_ == shown_) return false;
  list_.replay(renderer_, swatches_.get());
  if (swatches_) swatches_->endFrame();
  std::swap(list_, shown_);
  shownValid_ = true;
  shownTextures_ = made;
  return true;
}

void SceneDrawer::make() {
  sprites_.collectDecoded();
  drawn_ = 0;
  clip_.reset();
  Color background{0, 0, 0, 1};
  if (const Camera* cam = Camera::main()) background = cam->background;
  SDL_Rect vp{};
  int ow = 0, oh = 0;
  SDL_RenderGetScale(renderer_, &outputScaleX_, &outputScaleY_);
  SDL_RenderGetViewport(renderer_, &vp);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  if (outputScaleX_ <= 0 || outputScaleY_ <= 0) outputScaleX_ = outputScaleY_ = 1;
  // Logical pixels are output pixels (no scaling, no letterbox bars): only then may a drawing
  // stand in for the clear.
  const bool unitScale = outputScaleX_ == 1 && outputScaleY_ == 1 && vp.x == 0 && vp.y == 0 &&
                         vp.w == ow && vp.h == oh && ow == static_cast<int>(kW) &&
                         oh == static_cast<int>(kH);
  list_.begin({byte(background.r), byte(background.g), byte(background.b), 255},
              static_cast<int>(kW), static_cast<int>(kH), ow, oh, unitScale);

  drawWorld();
  // The same order the pointer is tested in, reversed.
  carets_.clear();
  clips_.clear();
  ui::Canvas::forEachInDrawOrder([this](GameObject& o) { drawInterface(o); });
  // A caret whose text was drawn before its field (or not at all) goes on top.
  for (const auto& f : carets_)
    if (f) drawCaret(*f);
  setClip(std::nullopt);
}

// ---- world ----

void SceneDrawer::drawWorld() {
  Runtime* rt = Runtime::current();
  if (!rt) return;
  worldItems_.clear();
  for (Scene* s : {rt->scenes().activeScene(), rt->scenes().persistentScene()}) {
    if (!s) continue;
    for (auto& root : s->roots()) collectWorld(*root);
  }
  if (worldItems_.empty()) return;
  std::stable_sort(worldItems_.begin(), worldItems_.end(),
                   [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
  // World units to canvas pixels through the main camera (as is when there is none).
  Affine view;
  if (const Camera* cam = Camera::main()) {
    const float ppu = cam->pixelsPerUnit();
    const Vec2 c = cam->transform().worldPosition();
    view = {ppu, 0, 0, ppu, Runtime::kScreenWidth * 0.5f - c.x * ppu, kH * 0.5f - c.y * ppu};
  }
  for (const WorldItem& item : worldItems_) {
    if (item.sprite)
      drawSpriteRenderer(*item.sprite, view);
    else
      drawTextMesh(*item.text, view);
  }
}

void SceneDrawer::drawSpriteRenderer(const ui::SpriteRenderer& s, const Affine& view) {
  if (s.color.a <= 0) return;
  const Affine m = view * s.transform().localToWorld();
  const Rect local{-s.size.x * 0.5f, -s.size.y * 0.5f, s.size.x, s.size.y};
  if (s.sprite.empty()) {
    drawn_ += quad(nullptr, nullptr, 0, 0, m, local, s.color);
    return;
  }
  const PictureLookup found = lookUp(s.sprite, m, local);
  if (const SpriteTexture* t = found.picture) {
    drawn_ += quad(t->texture, nullptr, t->width, t->height, m, local, s.color, s.flipX, s.flipY,
                   t->opaque, &t->core);
  } else if (found.state == PictureLookup::State::Missing) {
    drawn_ += placeholder(s.sprite, m, local, s.color, 1, s.flipX, s.flipY);
  }
}

void SceneDrawer::drawTextMesh(const ui::TextMesh& t, const Affine& view) {
  if (t.color.a <= 0 || t.text.empty()) return;
  const auto& lines = t.lines();
  if (lines.empty()) return;
  const Affine m = view * t.transform().localToWorld();
  const float u = t.unitsPerPixel();
  TextKey key{t.text,
              t.fontSize,
              t.color.toRgba(),
              0,
              t.lineSpacing,
              t.alignment,
              t.richText,
              ui::TextMetrics::generation(),
              quantise(u * m.scaleY() * scale_)};
  const float lh = ui::TextMetrics::current().lineHeight(t.fontSize) * t.lineSpacing;
  const TextTexture& tex = texts_.get(&t, key, lines, lh);
  if (!tex.texture) return;
  const Rect b = t.localBounds();
  const Rect local{b.x + tex.left * u, b.y + b.h - (tex.top + tex.height) * u, tex.width * u,
                   tex.height * u};
  // The colours are in the texture; only the opacity of the whole text is applied here.
  drawn_ += quad(tex.texture, nullptr, tex.pixelWidth, tex.pixelHeight, m, local, Color::white());
}

// ---- interface ----

void SceneDrawer::drawInterface(GameObject& o) {
  // Objects come parent first: the clipping of `o` is its parent's, cut by its own rectangle
  // when it clips, worked out once however deep the tree.
  while (!clips_.empty() && clips_.back().first != o.parent()) clips_.pop_back();
  std::optional<Rect> clip = clips_.empty() ? std::nullopt : clips_.back().second;
  if (ui::RectMask2D::clips(o)) {
    const Rect r = o.transform().worldRect();
    if (!clip) {
      clip = r;
    } else {
      const float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
      const float x1 = std::min(clip->x + clip->w, r.x + r.w);
      const float y1 = std::min(clip->y + clip->h, r.y + r.h);
      clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
  }
  clips_.emplace_back(&o, clip);
  clipped_ = &o;
  for (auto& c : o.components()) {
    Component* comp = c.get();
    if (!comp->enabled() || comp->destroyPending()) continue;
    if (auto* img = comp->as<ui::Image>()) {
      drawImage(*img);
    } else if (auto* txt = comp->as<ui::Text>()) {
      drawText(*txt);
      // The caret of a field showing this text goes right over it.
      for (auto& f : carets_) {
        if (f && f->textComponent.get() == txt) {
          drawCaret(*f);
          f.reset();
        }
      }
    } else if (auto* f = comp->as<ui::InputField>()) {
      if (f->isFocused() && f->caretVisible()) carets_.emplace_back(f);
    }
  }
  clipped_ = nullptr;
}

void SceneDrawer::drawImage(const ui::Image& img) {
  const Color c = img.drawColor();
  if (c.a <= 0) return;
  const GameObject& o = img.gameObject();
  if (!o.transform().isRect() || !clipFor(o)) return;
  const Affine m = o.transform().localToWorld();
  const float fill = clamp01(img.fillAmount);
  if (fill <= 0) return;
  if (img.sprite.empty()) {
    drawn_ += quad(nullptr, nullptr, 0, 0, m, img.drawRect(), c);
    return;
  }
  const PictureLookup found = lookUp(img.sprite, m, o.transform().localRect());
  if (const SpriteTexture* t = found.picture) {
    const Rect d = img.drawRect({static_cast<float>(t->width), static_cast<float>(t->height)});
    SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(t->width * fill))), t->height};
    drawn_ += quad(t->texture, &src, t->width, t->height, m, d, c, false, false, t->opaque,
                   &t->core);
  } else if (found.state == PictureLookup::State::Missing) {
    if (!img.placeholderName) {
      // A plain box in the picture's own colour, of which the left `fill` share shows.
      Rect d = img.drawRect();
      d.w *= fill;
      const Color k = SpriteCache::placeholderColor(img.sprite);
      drawn_ += quad(nullptr, nullptr, 0, 0, m, d, {k.r * c.r, k.g * c.g, k.b * c.b, c.a});
      return;
    }
    // The whole box, of which the left `fill` share shows.
    drawn_ += placeholder(img.sprite, m, o.transform().localRect(), c, fill);
  }
}

void SceneDrawer::drawText(const ui::Text& t) {
  if (t.text.empty()) return;
  const Color c = t.modulate(Color::white());
  if (c.a <= 0 || t.color.a <= 0) return;
  const GameObject& o = t.gameObject();
  if (!o.transform().isRect()) return;
  const auto& lines = t.lines();
  if (lines.empty() || !clipFor(o)) return;
  const Rect r = o.transform().localRect();
  TextKey key{t.text,          t.fontSize,  t.color.toRgba(), t.wrap ? r.w : 0,
              t.lineSpacing,   t.alignment, t.richText,       ui::TextMetrics::generation(),
              quantise(scale_)};
  const TextTexture& tex = texts_.get(&t, key, lines, t.lineHeight());
  if (!tex.texture) return;
  // Laid out as Text::lineOrigin places the lines, so drawing matches measuring.
  const float block = ui::maxLineWidth(lines);
  const float left = r.x + (r.w - block) * ui::horizontalFraction(t.alignment);
  const float top = t.lineOrigin(0).y;
  drawn_ +=
      quad(tex.texture, nullptr, tex.pixelWidth, tex.pixelHeight, o.transform().localToWorld(),
           {left + tex.left, top - tex.top - tex.height, tex.width, tex.height}, c);
}

void SceneDrawer::drawCaret(const ui::InputField& f) {
  if (!f.isFocused() || !f.caretVisible()) return;
  const ui::Text* t = f.textComponent.get();
  if (!t || !t->isActiveAndEnabled()) return;
  const GameObject& o = t->gameObject();
  if (!o.transform().isRect() || !clipFor(o)) return;
  const auto& lines = t->lines();
  const size_t last = lines.empty() ? 0 : lines.size() - 1;
  const Vec2 at = t->lineOrigin(last);
  const float x = at.x + (lines.empty() ? 0 : lines[last].width);
  const float lh = t->lineHeight();
  Color c = t->drawColor();
  if (c.a <= 0) return;
  quad(nullptr, nullptr, 0, 0, o.transform().localToWorld(), {x, at.y - lh, 2, lh}, c);
}

// ---- primitives ----

bool SceneDrawer::clipFor(const GameObject& o) {
  std::optional<Rect> r = &o == clipped_ ? clips_.back().second : ui::RectMask2D::clipRectOf(o);
  if (r && (r->w <= 0 || r->h <= 0)) return false;
  setClip(r);
  return true;
}

void SceneDrawer::setClip(const std::optional<Rect>& r) {
  if (r == clip_) return;
  clip_ = r;
  if (!r) {
    list_.setClip(nullptr);
    return;
  }
  const int x0 = static_cast<int>(std::floor(r->x));
  const int x1 = static_cast<int>(std::ceil(r->x + r->w));
  const int y0 = static_cast<int>(std::floor(kH - (r->y + r->h)));
  const int y1 = static_cast<int>(std::ceil(kH - r->y));
  clipPixels_ = {x0, y0, x1 - x0, y1 - y0};
  list_.setClip(&clipPixels_);
}

SDL_FRect SceneDrawer::screenBounds(const Affine& m, const Rect& l) {
  const Vec2 p[4] = {m.apply({l.x, l.y}), m.apply({l.x + l.w, l.y}),
                     m.apply({l.x + l.w, l.y + l.h}), m.apply({l.x, l.y + l.h})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  }
  return {x0, kH - y1, x1 - x0, y1 - y0};
}

bool SceneDrawer::visible(const SDL_FRect& b) const {
  float x0 = 0, y0 = 0, x1 = kW, y1 = kH;
  if (clip_) {
    x0 = std::max<float>(x0, clipPixels_.x);
    y0 = std::max<float>(y0, clipPixels_.y);
    x1 = std::min<float>(x1, clipPixels_.x + clipPixels_.w);
    y1 = std::min<float>(y1, clipPixels_.y + clipPixels_.h);
  }
  return b.w > 0 && b.h > 0 && b.x < x1 && b.y < y1 && b.x + b.w > x0 && b.y + b.h > y0;
}

PictureLookup SceneDrawer::lookUp(const std::string& sprite, const Affine& m, const Rect& local) {
  // Whole output pixels, at least one (the cache caps what is too large).
  auto pixels = [](float v) {
    return v >= 1 ? static_cast<int>(std::lround(std::min(v, 1e6f))) : 1;
  };
  return sprites_.picture(sprite, pixels(local.w * m.scaleX() * outputScaleX_),
                          pixels(local.h * m.scaleY() * outputScaleY_));
}

bool SceneDrawer::quad(SDL_Texture* tex, const SDL_Rect* src, int texW, int texH, const Affine& m,
                       const Rect& local, Color c, bool flipX, bool flipY, bool opaque,
                       const SDL_Rect* core) {
  if (local.w <= 0 || local.h <= 0) return false;
  const SDL_Color col{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  if (col.a == 0) return false;
  // Nothing shows through a fill or an opaque texture at full alpha: copy, do not blend.
  const bool solid = col.a == 255 && (!tex || opaque);
  const SDL_BlendMode blend = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;

  if (upright(m)) {
    // Upright and not mirrored: the fast path of plain copies and fills.
    const Vec2 ll = m.apply({local.x, local.y});
    const Vec2 ur = m.apply({local.x + local.w, local.y + local.h});
    SDL_FRect dst{ll.x, kH - ur.y, ur.x - ll.x, ur.y - ll.y};
    const bool snapped = tex && snapToPixels(dst, src ? src->w : texW, src ? src->h : texH);
    if (!visible(dst)) return false;
    const bool whole = !src || (src->x == 0 && src->y == 0 && src->w == texW && src->h == texH);
    if (!tex) {
      list_.fill(dst, col, blend);
    } else if (snapped && whole && !solid && col.a == 255 && core && core->w > 0 && core->h > 0) {
      copySplit(tex, texW, texH, *core, dst, col, flipX, flipY);
    } else {
      const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
      list_.copy(tex, src, dst, col, blend, static_cast<SDL_RendererFlip>(flip));
    }
    return true;
  }

  // Rotated, skewed or mirrored: two textured triangles.
  if (!visible(screenBounds(m, local))) return false;
  const Vec2 ll = m.apply({local.x, local.y});
  const Vec2 ur = m.apply({local.x + local.w, local.y + local.h});
  const Vec2 lr = m.apply({local.x + local.w, local.y});
  const Vec2 ul = m.apply({local.x, local.y + local.h});
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (tex && src && texW > 0 && texH > 0) {
    u0 = static_cast<float>(src->x) / texW;
    v0 = static_cast<float>(src->y) / texH;
    u1 = static_cast<float>(src->x + src->w) / texW;
    v1 = static_cast<float>(src->y + src->h) / texH;
  }
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  const SDL_Vertex verts[4] = {
      {{ul.x, kH - ul.y}, col, {u0, v0}},
      {{ur.x, kH - ur.y}, col, {u1, v0}},
      {{lr.x, kH - lr.y}, col, {u1, v1}},
      {{ll.x, kH - ll.y}, col, {u0, v1}},
  };
  list_.geometry(tex, verts);
  return true;
}

namespace {

// `a` less `b`, as up to four rectangles.
int subtract(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect out[4]);

}  // namespace

void SceneDrawer::copySplit(SDL_Texture* tex, int texW, int texH, const SDL_Rect& core,
                            const SDL_FRect& dst, SDL_Color col, bool flipX, bool flipY) {
  // Parts are worked out on the screen, where a mirrored texture's core sits mirrored, and each
  // copied from the texture's matching part (mirroring is its own inverse).
  const auto mirrored = [&](SDL_Rect r) {
    if (flipX) r.x = texW - r.x - r.w;
    if (flipY) r.y = texH - r.y - r.h;
    return r;
  };
  const bool truncates = swatches_ != nullptr;
  const int x0 = static_cast<int>(std::lround(dst.x * outputScaleX_));
  const int y0 = static_cast<int>(std::lround(dst.y * outputScaleY_));
  const auto at = [&](const SDL_Rect& r) {
    return SDL_FRect{pixelEdge(x0 + r.x, outputScaleX_, truncates),
                     pixelEdge(y0 + r.y, outputScaleY_, truncates),
                     pixelEdge(r.w, outputScaleX_, truncates),
                     pixelEdge(r.h, outputScaleY_, truncates)};
  };
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  const SDL_Rect shownCore = mirrored(core);
  SDL_Rect rest[4];
  const int n = subtract({0, 0, texW, texH}, shownCore, rest);
  for (int i = 0; i < n; ++i) {
    const SDL_Rect part = mirrored(rest[i]);
    list_.copy(tex, &part, at(rest[i]), col, SDL_BLENDMODE_BLEND,
               static_cast<SDL_RendererFlip>(flip));
  }
  list_.copy(tex, &core, at(shownCore), col, SDL_BLENDMODE_NONE,
             static_cast<SDL_RendererFlip>(flip));
}

namespace {

// `a` less `b`, as up to four rectangles.
int subtract(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect out[4]) {
  SDL_Rect i;
  if (!SDL_IntersectRect(&a, &b, &i)) {
    out[0] = a;
    return 1;
  }
  int n = 0;
  if (i.y > a.y) out[n++] = {a.x, a.y, a.w, i.y - a.y};
  if (i.y + i.h < a.y + a.h) out[n++] = {a.x, i.y + i.h, a.w, a.y + a.h - (i.y + i.h)};
  if (i.x > a.x) out[n++] = {a.x, i.y, i.x - a.x, i.h};
  if (i.x + i.w < a.x + a.w) out[n++] = {i.x + i.w, i.y, a.x + a.w - (i.x + i.w), i.h};
  return n;
}

SDL_Color tinted(SDL_Color c, SDL_Color tint) {
  // As the renderer modulates a texture's colour: (channel * tint) / 255.
  return {static_cast<Uint8>(c.r * tint.r / 255), static_cast<Uint8>(c.g * tint.g / 255),
          static_cast<Uint8>(c.b * tint.b / 255), tint.a};
}

}  // namespace

bool SceneDrawer::placeholder(const std::string& sprite, const Affine& m, const Rect& local,
                              Color c, float fill, bool flipX, bool flipY) {
  if (local.w <= 0 || local.h <= 0 || fill <= 0) return false;
  const SDL_Color tint{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  if (tint.a == 0) return false;
  Rect shown = local;
  shown.w *= std::min(fill, 1.0f);
  if (!visible(screenBounds(m, shown))) return false;  // no placeholder made for it
  const bool up = upright(m);

  // The box in output pixels. Upright, it is placed as the renderer places a rectangle, and
  // every piece lands on whole output pixels: none overlaps or leaves a gap, at any scale.
  int x0 = 0, y0 = 0, w = 0, h = 0;
  if (up) {
    const SDL_FRect b = screenBounds(m, local);
    x0 = static_cast<int>(b.x * outputScaleX_);
    y0 = static_cast<int>(b.y * outputScaleY_);
    w = static_cast<int>(std::lround(b.w * outputScaleX_));
    h = static_cast<int>(std::lround(b.h * outputScaleY_));
  } else {
    w = static_cast<int>(std::lround(local.w * m.scaleX() * scale_));
    h = static_cast<int>(std::lround(local.h * m.scaleY() * scale_));
  }
  if (w <= 0 || h <= 0) return false;
  const PlaceholderParts p = sprites_.placeholder(sprite, w, h);
  const int shownW = fill < 1 ? std::max(1, static_cast<int>(std::lround(w * fill))) : w;
  const bool solid = tint.a == 255;

  // One piece: `at` in box pixels (top-left origin), cut to the shown part; textured by the
  // part `src` of `tex`, or filled with `col`.
  auto piece = [&](SDL_Rect at, SDL_Texture* tex, SDL_Rect src, SDL_Color col, bool blend,
                   bool mirrored) {
    if (at.x + at.w > shownW) {
      const int cut = at.x + at.w - shownW;
      at.w -= cut;
      if (tex && !mirrored) src.w -= cut;
      if (tex && mirrored) src.x += cut, src.w -= cut;
    }
    if (at.w <= 0 || at.h <= 0) return;
    const SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    const int flip =
        tex && mirrored ? (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0) : 0;
    if (up) {
      // A quarter of an output pixel into the piece, which truncating and rasterising pixel
      // centres both keep on the same whole pixels.
      auto edge = [](int k, float s) { return (k + (k >= 0 ? 0.125f : -0.125f)) / s; };
      const SDL_FRect dst{edge(x0 + at.x, outputScaleX_), edge(y0 + at.y, outputScaleY_),
                          (at.w + 0.125f) / outputScaleX_, (at.h + 0.125f) / outputScaleY_};
      if (!visible(dst)) return;
      if (tex)
        list_.copy(tex, &src, dst, col, mode, static_cast<SDL_RendererFlip>(flip));
      else
        list_.fill(dst, col, mode);
      return;
    }
    // Turned or slanted: the piece's share of the box, mapped like the box.
    const Rect part{local.x + local.w * at.x / w, local.y + local.h * (h - at.y - at.h) / h,
                    local.w * at.w / w, local.h * at.h / h};
    const Color k = Color::fromRgba((uint32_t{col.r} << 24) | (uint32_t{col.g} << 16) |
                                    (uint32_t{col.b} << 8) | col.a);
    int texW = 0, texH = 0;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
    quad(tex, tex ? &src : nullptr, texW, texH, m, part, k, flip & SDL_FLIP_HORIZONTAL,
         flip & SDL_FLIP_VERTICAL, !blend);
  };

  const int r = p.rim;
  // Corners no wider than the rim would leave gaps beside it: such a box is square.
  const int k = p.corners && p.corner > r ? p.corner : 0;
  const int side = k > 0 ? k : r;  // where the side rims begin and end
  const SDL_Color base = tinted(p.base, tint), edge = tinted(p.edge, tint);
  // The name, mirrored with the box; the rest of the box is its own mirror image.
  SDL_Rect label = p.labelAt;
  if (flipX) label.x = w - label.x - label.w;
  if (flipY) label.y = h - label.y - label.h;
  // The base colour: under the name too when opaque (the name then covers it), around it when
  // translucent (so that nothing is blended twice).
  const SDL_Rect middle[3] = {
      {r, side, w - 2 * r, h - 2 * side}, {k, r, w - 2 * k, k - r}, {k, h - k, w - 2 * k, k - r}};
  for (int i = 0; i < (k > r ? 3 : 1); ++i) {
    SDL_Rect parts[4];
    const int n = p.label && !solid ? subtract(middle[i], label, parts) : (parts[0] = middle[i], 1);
    for (int j = 0; j < n; ++j) piece(parts[j], nullptr, {}, base, !solid, false);
  }
  // The rim along the straight edges, then the corners.
  if (r > 0) {
    piece({k, 0, w - 2 * k, r}, nullptr, {}, edge, !solid, false);
    piece({k, h - r, w - 2 * k, r}, nullptr, {}, edge, !solid, false);
    piece({0, side, r, h - 2 * side}, nullptr, {}, edge, !solid, false);
    piece({w - r, side, r, h - 2 * side}, nullptr, {}, edge, !solid, false);
  }
  if (k > 0) {
    piece({0, 0, k, k}, p.corners, {0, 0, k, k}, tint, true, false);
    piece({w - k, 0, k, k}, p.corners, {k, 0, k, k}, tint, true, false);
    piece({0, h - k, k, k}, p.corners, {0, k, k, k}, tint, true, false);
    piece({w - k, h - k, k, k}, p.corners, {k, k, k, k}, tint, true, false);
  }
  if (p.label) piece(label, p.label, p.labelSrc, tint, !solid, true);
  return true;
}

}  // namespace engine::sdl
