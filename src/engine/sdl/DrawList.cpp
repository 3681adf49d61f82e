/*
 * Collects a frame's drawing as plain commands, then sends them to SDL in order. begin() resets
 * the list and adds the clear; fill(), copy() and geometry() each stamp the current clip on a
 * command and pass it to add(), which may first drop what it hides. Quad corners live in a
 * separate vertex array that geometry commands index. replay() changes only the renderer, so a
 * finished list can be compared with another by its bytes.
 */
#include "engine/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/sdl/SolidSwatches.h"

namespace engine::sdl {

// Padding bytes have no defined value, so with any present memcmp could call equal commands
// different. The unused members fill those gaps with zeros.
static_assert(sizeof(DrawCommand) == 72, "commands are compared as bytes: no padding");
static_assert(sizeof(SDL_Vertex) == 20, "vertices are compared as bytes: no padding");

namespace {

bool sameColor(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

void DrawList::begin(SDL_Color background, int logicalW, int logicalH, int outputW, int outputH,
                     bool unitScale) {
  commands_.clear();
  vertices_.clear();
  logicalW_ = logicalW;
  logicalH_ = logicalH;
  outputW_ = outputW;
  outputH_ = outputH;
  unitScale_ = unitScale;
  clip_.reset();
  DrawCommand c;
  c.kind = DrawCommand::Kind::Clear;
  // replay() clears with alpha 255 whatever is stored, so fixing it here lets backgrounds that
  // differ only in alpha compare equal.
  c.color = {background.r, background.g, background.b, 255};
  commands_.push_back(c);
}

void DrawList::setClip(const SDL_Rect* clip) {
  if (clip)
    clip_ = *clip;
  else
    clip_.reset();
}

bool DrawList::coversScreen(const DrawCommand& c) const {
  // The renderer truncates positions and sizes, which these bounds survive, and so does a
  // drawing put an eighth of a pixel into its whole pixels (as pictures are); scaled to another
  // output size, a logical pixel of margin keeps the edges covered.
  const float m = unitScale_ ? -0.13f : 1.0f;
  // On an unscaled 800 x 600 screen the left edge may lie as far in as 0.13 and the right edge
  // must reach 799.87, so a picture at 0.125 still counts. When scaled, the edges must reach -1
  // and 801.
  return c.dst.x <= -m && c.dst.y <= -m && c.dst.x + c.dst.w >= logicalW_ + m &&
         c.dst.y + c.dst.h >= logicalH_ + m;
}

void DrawList::add(const DrawCommand& c) {
  // Without blending, pixels replace what was there whatever their alpha, so the blend mode alone
  // decides. Geometry is always blended and never qualifies.
  const bool opaque = (c.kind == DrawCommand::Kind::Fill || c.kind == DrawCommand::Kind::Copy) &&
                      c.blend == SDL_BLENDMODE_NONE && !c.hasClip;
  // If one command is kept it is the clear: without unit scale the list is never cut below the one
  // that begin() put first.
  if (opaque && coversScreen(c)) {
    // Nothing before it shows. The clear stays when the output has bars beside the screen.
    commands_.resize(unitScale_ ? 0 : 1);
    // The geometry commands that indexed these vertices are gone, and the covering command is a
    // fill or a copy, which uses none.
    vertices_.clear();
  }
  commands_.push_back(c);
}

void DrawList::fill(const SDL_FRect& dst, SDL_Color col, SDL_BlendMode blend) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Fill;
  c.dst = dst;
  c.color = col;
  c.blend = static_cast<uint8_t>(blend);
  if (clip_) c.clip = *clip_, c.hasClip = 1;
  add(c);
}

void DrawList::copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color mod,
                    SDL_BlendMode blend, SDL_RendererFlip flip) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Copy;
  c.texture = tex;
  // Without a source rectangle src stays zeroed, so it cannot make two equal copies differ in
  // comparison.
  if (src) c.src = *src, c.hasSrc = 1;
  c.dst = dst;
  c.color = mod;
  c.blend = static_cast<uint8_t>(blend);
  c.flip = static_cast<uint8_t>(flip);
  if (clip_) c.clip = *clip_, c.hasClip = 1;
  add(c);
}

void DrawList::geometry(SDL_Texture* tex, const SDL_Vertex (&quad)[4]) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Geometry;
  c.texture = tex;
  c.blend = SDL_BLENDMODE_BLEND;
  // Must be read before the insert below: with two quads already stored, the new one starts at
  // vertex 8.
  c.firstVertex = static_cast<uint32_t>(vertices_.size());
  if (clip_) c.clip = *clip_, c.hasClip = 1;
  vertices_.insert(vertices_.end(), std::begin(quad), std::end(quad));
  add(c);
}

void DrawList::replay(SDL_Renderer* r, SolidSwatches* swatches) const {
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  std::optional<SDL_Rect> clip;
  // Drops any clip left on the renderer, so that it agrees with the empty `clip`, which from here
  // on mirrors the renderer's state and saves calls that would change nothing.
  SDL_RenderSetClipRect(r, nullptr);
  std::vector<SDL_FRect> rects;
  for (size_t i = 0; i < commands_.size(); ++i) {
    const DrawCommand& c = commands_[i];
    const bool wantClip = c.hasClip;
    if (wantClip != clip.has_value() ||
        (wantClip && std::memcmp(&*clip, &c.clip, sizeof c.clip) != 0)) {
      if (wantClip)
        clip = c.clip;
      else
        clip.reset();
      SDL_RenderSetClipRect(r, wantClip ? &c.clip : nullptr);
    }
    switch (c.kind) {
      case DrawCommand::Kind::Clear:
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, 255);
        SDL_RenderClear(r);
        break;
      case DrawCommand::Kind::Fill: {
        // Only at one output pixel a logical pixel are the swatch's tiles sure to meet the
        // rectangle's pixels exactly. Opaque rows narrower than the first bound are written
        // plainly by a fill anyway; those wider than the second are filled faster than copied.
        if (swatches && unitScale_ &&
            (c.blend == SDL_BLENDMODE_BLEND ||
             (c.blend == SDL_BLENDMODE_NONE && c.dst.w >= 16 && c.dst.w <= logicalW_ / 2))) {
          // The pixels the renderer fills for the rectangle: position and size truncated.
          const SDL_Rect px{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y),
                            std::max(static_cast<int>(c.dst.w), 1),
                            std::max(static_cast<int>(c.dst.h), 1)};
          // A rectangle 0.4 wide and 10.7 high at x 3.9 gives a px of 1 x 10 at x 3. When the
          // swatches decline, the command goes on to the plain fill below.
          if (swatches->fill(px, c.color, c.blend == SDL_BLENDMODE_BLEND)) break;
        }
        rects.assign(1, c.dst);
        // Only direct neighbours are joined, so the order against other drawings holds. If
        // commands 3 to 5 match, c stays on 3, i ends at 5 and the outer loop goes on with 6. The
        // clip must match too, as one call draws them all.
        while (i + 1 < commands_.size()) {
          const DrawCommand& n = commands_[i + 1];
          if (n.kind != DrawCommand::Kind::Fill || n.blend != c.blend ||
              !sameColor(n.color, c.color) || n.hasClip != c.hasClip ||
              (c.hasClip && std::memcmp(&n.clip, &c.clip, sizeof c.clip) != 0))
            break;
          rects.push_back(n.dst);
          ++i;
        }
        SDL_SetRenderDrawBlendMode(r, static_cast<SDL_BlendMode>(c.blend));
        SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectsF(r, rects.data(), static_cast<int>(rects.size()));
        break;
      }
      case DrawCommand::Kind::Copy:
        // Blend mode and modulation belong to the texture and outlast the call, so each copy sets
        // them all.
        SDL_SetTextureBlendMode(c.texture, static_cast<SDL_BlendMode>(c.blend));
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        if (c.flip != SDL_FLIP_NONE)
          SDL_RenderCopyExF(r, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst, 0, nullptr,
                            static_cast<SDL_RendererFlip>(c.flip));
        else
          SDL_RenderCopyF(r, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst);
        break;
      case DrawCommand::Kind::Geometry:
        if (c.texture) {
          SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
          // An earlier copy may have left its tint on this texture; full white lets the vertex
          // colours act alone.
          SDL_SetTextureColorMod(c.texture, 255, 255, 255);
          SDL_SetTextureAlphaMod(c.texture, 255);
        } else {
          // Untextured geometry takes its blending from the renderer's draw mode, which a clear or
          // an opaque fill may have set to none.
          SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(r, c.texture, vertices_.data() + c.firstVertex, 4, kIndices, 6);
        break;
    }
  }
  // Leaves the renderer unclipped for whatever is drawn next.
  if (clip) SDL_RenderSetClipRect(r, nullptr);
}

namespace {
// Two arrays of plain values are the same bytes (an empty one has no data to compare).
template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
}  // namespace

// Textures compare by pointer, not by their pixels. clip_ is left out because each command already
// carries the clip it was made with.
bool DrawList::operator==(const DrawList& o) const {
  return outputW_ == o.outputW_ && outputH_ == o.outputH_ && unitScale_ == o.unitScale_ &&
         logicalW_ == o.logicalW_ && logicalH_ == o.logicalH_ &&
         sameBytes(commands_, o.commands_) && sameBytes(vertices_, o.vertices_);
}

double DrawList::filledPixels() const {
  double sum = 0;
  const double w = logicalW_, h = logicalH_;
  for (const DrawCommand& c : commands_) {
    switch (c.kind) {
      case DrawCommand::Kind::Clear:
        sum += w * h;
        break;
      case DrawCommand::Kind::Fill:
      case DrawCommand::Kind::Copy: {
        // Cuts the rectangle to the screen: one 100 wide and 10 high at x -20, y 0 counts 80 x 10
        // = 800. Overlapping drawings each count in full, so the sum can exceed the screen's area.
        const double x0 = std::max<double>(0, c.dst.x), y0 = std::max<double>(0, c.dst.y);
        const double x1 = std::min<double>(w, c.dst.x + c.dst.w);
        const double y1 = std::min<double>(h, c.dst.y + c.dst.h);
        if (x1 > x0 && y1 > y0) sum += (x1 - x0) * (y1 - y0);
        break;
      }
      case DrawCommand::Kind::Geometry: {
        const SDL_Vertex* v = vertices_.data() + c.firstVertex;
        double twice = 0;  // the quad's area, by the shoelace formula
        for (int k = 0; k < 4; ++k) {
          const SDL_FPoint& a = v[k].position;
          const SDL_FPoint& b = v[(k + 1) % 4].position;
          twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        }
        // The sign depends on which way round the corners run, so only the magnitude counts.
        sum += std::fabs(twice) / 2;
        break;
      }
    }
  }
  return sum;
}

}  // namespace engine::sdl
