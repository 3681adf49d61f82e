#include "engine/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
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

uint32_t rgbOf(Color c) {
  return (uint32_t{byte(c.r)} << 16) | (uint32_t{byte(c.g)} << 8) | byte(c.b);
}

void collectDrawables(GameObject& o, std::vector<Component*>& out) {
  if (!o.activeInHierarchy()) return;
  for (auto& c : o.components()) {
    if (!c->enabled() || c->destroyPending()) continue;
    if (dynamic_cast<ui::SpriteRenderer*>(c.get()) || dynamic_cast<ui::TextMesh*>(c.get()))
      out.push_back(c.get());
  }
  for (auto& ch : o.children()) collectDrawables(*ch, out);
}

int sortingOrderOf(Component* c) {
  if (auto* s = dynamic_cast<ui::SpriteRenderer*>(c)) return s->sortingOrder;
  if (auto* t = dynamic_cast<ui::TextMesh*>(c)) return t->sortingOrder;
  return 0;
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, TextCache& texts, SpriteCache& sprites)
    : renderer_(renderer), texts_(texts), sprites_(sprites) {}

void SceneDrawer::draw(float pixelScale) {
  scale_ = pixelScale > 0 ? pixelScale : 1;
  drawn_ = 0;
  clip_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  background_ = {0, 0, 0, 1};
  if (const Camera* cam = Camera::main()) background_ = cam->background;
  {
    float sx = 0, sy = 0;
    SDL_Rect vp{};
    int ow = 0, oh = 0;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_RenderGetViewport(renderer_, &vp);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    unitScale_ = sx == 1 && sy == 1 && vp.x == 0 && vp.y == 0 && vp.w == ow && vp.h == oh &&
                 ow == static_cast<int>(kW) && oh == static_cast<int>(kH);
  }
  // Cleared by the first drawing, which may cover it all.
  clearPending_ = true;

  drawWorld();
  // The same order the pointer is tested in, reversed.
  carets_.clear();
  ui::Canvas::forEachInDrawOrder([this](GameObject& o) { drawInterface(o); });
  // A caret whose text was drawn before its field (or not at all) goes on top.
  for (const auto& f : carets_)
    if (f) drawCaret(*f);
  setClip(std::nullopt);
  if (clearPending_) clear();
  texts_.endFrame();
  sprites_.endFrame();
}

// ---- world ----

void SceneDrawer::drawWorld() {
  Runtime* rt = Runtime::current();
  if (!rt) return;
  std::vector<Component*>& items = worldItems_;
  items.clear();
  for (Scene* s : {rt->scenes().activeScene(), rt->scenes().persistentScene()}) {
    if (!s) continue;
    for (auto& root : s->roots()) collectDrawables(*root, items);
  }
  if (items.empty()) return;
  std::stable_sort(items.begin(), items.end(), [](Component* a, Component* b) {
    return sortingOrderOf(a) < sortingOrderOf(b);
  });
  // World units to canvas pixels through the main camera (as is when there is none).
  Affine view;
  if (const Camera* cam = Camera::main()) {
    const float ppu = cam->pixelsPerUnit();
    const Vec2 c = cam->transform().worldPosition();
    view = {ppu, 0, 0, ppu, Runtime::kScreenWidth * 0.5f - c.x * ppu, kH * 0.5f - c.y * ppu};
  }
  for (Component* c : items) {
    if (auto* s = dynamic_cast<ui::SpriteRenderer*>(c))
      drawSpriteRenderer(*s, view);
    else if (auto* t = dynamic_cast<ui::TextMesh*>(c))
      drawTextMesh(*t, view);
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
  if (const SpriteTexture* t = sprites_.picture(s.sprite)) {
    drawn_ += picture(*t, {0, 0, t->width, t->height}, m, local, s.color, s.flipX, s.flipY);
    return;
  }
  if (!visible(screenBounds(m, local))) return;  // no placeholder made for it
  const int w = static_cast<int>(std::lround(s.size.x * view.scaleX() * scale_));
  const int h = static_cast<int>(std::lround(s.size.y * view.scaleY() * scale_));
  // The tint is in the placeholder; only the opacity is applied here.
  if (const SpriteTexture* t = sprites_.placeholder(s.sprite, w, h, rgbOf(s.color)))
    drawn_ +=
        picture(*t, {0, 0, t->width, t->height}, m, local, {1, 1, 1, s.color.a}, s.flipX, s.flipY);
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
  for (auto& c : o.components()) {
    Component* comp = c.get();
    if (!comp->enabled() || comp->destroyPending()) continue;
    if (auto* img = dynamic_cast<ui::Image*>(comp)) {
      drawImage(*img);
    } else if (auto* txt = dynamic_cast<ui::Text*>(comp)) {
      drawText(*txt);
      // The caret of a field showing this text goes right over it.
      for (auto& f : carets_) {
        if (f && f->textComponent.get() == txt) {
          drawCaret(*f);
          f.reset();
        }
      }
    } else if (auto* f = dynamic_cast<ui::InputField*>(comp)) {
      if (f->isFocused() && f->caretVisible()) carets_.emplace_back(f);
    }
  }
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
  if (const SpriteTexture* t = sprites_.picture(img.sprite)) {
    const Rect d = img.drawRect({static_cast<float>(t->width), static_cast<float>(t->height)});
    SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(t->width * fill))), t->height};
    drawn_ += picture(*t, src, m, d, c);
    return;
  }
  const Rect d = img.drawRect();
  if (!img.placeholderName) {
    const Color k = SpriteCache::placeholderColor(img.sprite);
    drawn_ += quad(nullptr, nullptr, 0, 0, m, d, {k.r * c.r, k.g * c.g, k.b * c.b, c.a});
    return;
  }
  if (!visible(screenBounds(m, d))) return;  // no placeholder made for it
  const Rect r = o.transform().localRect();
  const int w = static_cast<int>(std::lround(r.w * scale_));
  const int h = static_cast<int>(std::lround(r.h * scale_));
  if (w <= 0 || h <= 0) return;
  // The tint is in the placeholder; only the opacity is applied here.
  if (const SpriteTexture* t = sprites_.placeholder(img.sprite, w, h, rgbOf(c))) {
    SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(t->width * fill))), t->height};
    drawn_ += picture(*t, src, m, d, {1, 1, 1, c.a});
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
  std::optional<Rect> r = ui::RectMask2D::clipRectOf(o);
  if (r && (r->w <= 0 || r->h <= 0)) return false;
  setClip(r);
  return true;
}

void SceneDrawer::setClip(const std::optional<Rect>& r) {
  if (r == clip_) return;
  clip_ = r;
  if (!r) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const int x0 = static_cast<int>(std::floor(r->x));
  const int x1 = static_cast<int>(std::ceil(r->x + r->w));
  const int y0 = static_cast<int>(std::floor(kH - (r->y + r->h)));
  const int y1 = static_cast<int>(std::ceil(kH - r->y));
  clipPixels_ = {x0, y0, x1 - x0, y1 - y0};
  SDL_RenderSetClipRect(renderer_, &clipPixels_);
}

void SceneDrawer::clear() {
  clearPending_ = false;
  // The clear ignores the clipping.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, byte(background_.r), byte(background_.g), byte(background_.b),
                         255);
  SDL_RenderClear(renderer_);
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

bool SceneDrawer::begin(const SDL_FRect& b, bool coversOpaque) {
  if (!visible(b)) return false;
  if (clearPending_) {
    // The renderer truncates positions and sizes; these bounds still cover the screen after.
    const bool covers = coversOpaque && unitScale_ && !clip_ && b.x <= 0 && b.y <= 0 &&
                        b.x + b.w >= kW && b.y + b.h >= kH;
    if (covers)
      clearPending_ = false;
    else
      clear();
  }
  return true;
}

bool SceneDrawer::quad(SDL_Texture* tex, const SDL_Rect* src, int texW, int texH, const Affine& m,
                       const Rect& local, Color c, bool flipX, bool flipY, bool opaque) {
  if (local.w <= 0 || local.h <= 0) return false;
  const SDL_Color col{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  if (col.a == 0) return false;
  // Nothing shows through a fill or an opaque texture at full alpha: copy, do not blend.
  const bool solid = col.a == 255 && (!tex || opaque);

  if (upright(m)) {
    // Upright and not mirrored: the fast path of plain copies and fills.
    const Vec2 ll = m.apply({local.x, local.y});
    const Vec2 ur = m.apply({local.x + local.w, local.y + local.h});
    const SDL_FRect dst{ll.x, kH - ur.y, ur.x - ll.x, ur.y - ll.y};
    if (!begin(dst, solid)) return false;
    if (!tex) {
      SDL_SetRenderDrawBlendMode(renderer_, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
      SDL_RenderFillRectF(renderer_, &dst);
      return true;
    }
    SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip)
      SDL_RenderCopyExF(renderer_, tex, src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    else
      SDL_RenderCopyF(renderer_, tex, src, &dst);
    return true;
  }

  // Rotated, skewed or mirrored: two textured triangles.
  if (!begin(screenBounds(m, local), false)) return false;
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
  verts_.assign({
      {{ul.x, kH - ul.y}, col, {u0, v0}},
      {{ur.x, kH - ur.y}, col, {u1, v0}},
      {{lr.x, kH - lr.y}, col, {u1, v1}},
      {{ll.x, kH - ll.y}, col, {u0, v1}},
  });
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  if (tex) {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(renderer_, tex, verts_.data(), 4, kIndices, 6);
  return true;
}

bool SceneDrawer::picture(const SpriteTexture& t, const SDL_Rect& src, const Affine& m,
                          const Rect& local, Color c, bool flipX, bool flipY) {
  const int k = t.corner;
  const SDL_Color col{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  if (t.opaque && k > 0 && col.a == 255 && unitScale_ && upright(m) && !flipX && !flipY &&
      2 * k <= t.width && 2 * k <= t.height && local.w > 0 && local.h > 0) {
    const Vec2 ll = m.apply({local.x, local.y});
    const Vec2 ur = m.apply({local.x + local.w, local.y + local.h});
    const SDL_FRect dst{ll.x, kH - ur.y, ur.x - ll.x, ur.y - ll.y};
    // Drawn pixel for pixel (as placeholders are made): the pieces land exactly where the
    // whole copy would have put them, the renderer truncating the position the same way.
    if (static_cast<int>(dst.w) == src.w && static_cast<int>(dst.h) == src.h) {
      if (!begin(dst, false)) return false;
      const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
      const int w = t.width, h = t.height;
      const SDL_Rect pieces[7] = {
          {k, 0, w - 2 * k, h}, {0, k, k, h - 2 * k}, {w - k, k, k, h - 2 * k}, {0, 0, k, k},
          {w - k, 0, k, k},     {0, h - k, k, k},     {w - k, h - k, k, k}};
      SDL_SetTextureColorMod(t.texture, col.r, col.g, col.b);
      SDL_SetTextureAlphaMod(t.texture, 255);
      for (int i = 0; i < 7; ++i) {
        SDL_Rect part;
        if (!SDL_IntersectRect(&pieces[i], &src, &part)) continue;
        const SDL_Rect to{x + part.x - src.x, y + part.y - src.y, part.w, part.h};
        SDL_SetTextureBlendMode(t.texture, i < 3 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer_, t.texture, &part, &to);
      }
      return true;
    }
  }
  return quad(t.texture, &src, t.width, t.height, m, local, c, flipX, flipY, t.opaque && k == 0);
}

}  // namespace engine::sdl
