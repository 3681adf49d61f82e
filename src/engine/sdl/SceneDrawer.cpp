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

constexpr float kH = Runtime::kScreenHeight;

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255)); }

// Raster scales change in small steps, so a slow camera zoom does not remake text each frame.
float quantise(float s) { return std::max(0.125f, std::round(s * 8) / 8); }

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
  Color bg{0, 0, 0, 1};
  if (const Camera* cam = Camera::main()) bg = cam->background;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
  if (!getenv("NOCLEAR")) SDL_RenderClear(renderer_);

  drawWorld();
  // The same order the pointer is tested in, reversed.
  carets_.clear();
  ui::Canvas::forEachInDrawOrder([this](GameObject& o) { drawInterface(o); });
  // A caret whose text was drawn before its field (or not at all) goes on top.
  for (const auto& f : carets_)
    if (f) drawCaret(*f);
  setClip(std::nullopt);
  texts_.endFrame();
  sprites_.endFrame();
}

// ---- world ----

void SceneDrawer::drawWorld() {
  Runtime* rt = Runtime::current();
  if (!rt) return;
  std::vector<Component*> items;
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
  ++drawn_;
  if (s.sprite.empty()) {
    quad(nullptr, nullptr, 0, 0, m, local, s.color);
    return;
  }
  const SpriteTexture* t = sprites_.picture(s.sprite);
  if (!t) {
    const int w = static_cast<int>(std::lround(s.size.x * view.scaleX() * scale_));
    const int h = static_cast<int>(std::lround(s.size.y * view.scaleY() * scale_));
    t = sprites_.placeholder(s.sprite, w, h);
  }
  if (t) quad(t->texture, nullptr, t->width, t->height, m, local, s.color, s.flipX, s.flipY);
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
  const Rect local{b.x, b.y + b.h - tex.height * u, tex.width * u, tex.height * u};
  ++drawn_;
  // The colours are in the texture; only the opacity of the whole text is applied here.
  quad(tex.texture, nullptr, tex.pixelWidth, tex.pixelHeight, m, local, Color::white());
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
  ++drawn_;
  if (img.sprite.empty()) {
    quad(nullptr, nullptr, 0, 0, m, img.drawRect(), c);
    return;
  }
  if (const SpriteTexture* t = sprites_.picture(img.sprite)) {
    const Rect d = img.drawRect({static_cast<float>(t->width), static_cast<float>(t->height)});
    SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(t->width * fill))), t->height};
    quad(t->texture, &src, t->width, t->height, m, d, c);
    return;
  }
  const Rect r = o.transform().localRect();
  const int w = static_cast<int>(std::lround(r.w * scale_));
  const int h = static_cast<int>(std::lround(r.h * scale_));
  if (w <= 0 || h <= 0) return;
  if (const SpriteTexture* t = sprites_.placeholder(img.sprite, w, h)) {
    SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(t->width * fill))), t->height};
    quad(t->texture, &src, t->width, t->height, m, img.drawRect(), c);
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
  ++drawn_;
  quad(tex.texture, nullptr, tex.pixelWidth, tex.pixelHeight, o.transform().localToWorld(),
       {left, top - tex.height, tex.width, tex.height}, c);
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
  SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SceneDrawer::quad(SDL_Texture* tex, const SDL_Rect* src, int texW, int texH, const Affine& m,
                       const Rect& local, Color c, bool flipX, bool flipY) {
  if (local.w <= 0 || local.h <= 0) return;
  const SDL_Color col{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  if (col.a == 0) return;
  // Corners in screen pixels (y down): lower-left, lower-right, upper-right, upper-left.
  const Vec2 ll = m.apply({local.x, local.y});
  const Vec2 ur = m.apply({local.x + local.w, local.y + local.h});

  if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
    // Upright and not mirrored: the fast path of plain copies and fills.
    const SDL_FRect dst{ll.x, kH - ur.y, ur.x - ll.x, ur.y - ll.y};
    if (!tex) {
      SDL_SetRenderDrawBlendMode(renderer_,
                                 col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
      SDL_RenderFillRectF(renderer_, &dst);
      return;
    }
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip)
      SDL_RenderCopyExF(renderer_, tex, src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    else
      SDL_RenderCopyF(renderer_, tex, src, &dst);
    return;
  }

  // Rotated, skewed or mirrored: two textured triangles.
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
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(renderer_, tex, verts_.data(), 4, kIndices, 6);
}

}  // namespace engine::sdl
