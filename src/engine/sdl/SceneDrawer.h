#pragma once
// Draws the running game's objects: the world under the main camera first (pictures and texts
// by sortingOrder, then tree order), then the interface canvases bottom first (by
// sortingOrder, then tree order; children over their parent, later siblings over earlier).
// Positions, scales, rectangles and z rotations all apply; opacity groups multiply the opacity
// of everything below them, and clipping rectangles cut what they hold.
#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Component;
namespace ui {
class Image;
class Text;
class TextMesh;
class SpriteRenderer;
class InputField;
}  // namespace ui
}  // namespace engine

namespace engine::sdl {

class TextCache;
class SpriteCache;
struct SpriteTexture;

class SceneDrawer {
 public:
  SceneDrawer(SDL_Renderer* renderer, TextCache& texts, SpriteCache& sprites);

  // Clears to the camera's background and draws one frame. `pixelScale` is how many output
  // pixels a logical pixel covers, so text and placeholders are rasterised sharp.
  void draw(float pixelScale);

  // Objects drawn by the last draw() (tests and benchmarks).
  int drawnCount() const { return drawn_; }

 private:
  void drawWorld();
  // The drawn components of one interface object (its children are visited after it).
  void drawInterface(GameObject& o);
  void drawImage(const ui::Image& img);
  void drawText(const ui::Text& t);
  void drawCaret(const ui::InputField& f);
  void drawSpriteRenderer(const ui::SpriteRenderer& s, const Affine& view);
  void drawTextMesh(const ui::TextMesh& t, const Affine& view);
  // A quad: `local` mapped by `toCanvas` (canvas pixels, y up), textured by the part `src`
  // of `tex` (whole texture when null) or filled when tex is null. An opaque texture (or a
  // fill) at full alpha is copied without blending. False when nothing of it shows.
  bool quad(SDL_Texture* tex, const SDL_Rect* src, int texW, int texH, const Affine& toCanvas,
            const Rect& local, Color c, bool flipX = false, bool flipY = false,
            bool opaque = false);
  // A picture or placeholder: like quad, but a rounded box's opaque middle is copied without
  // blending and only its corners are blended.
  bool picture(const SpriteTexture& t, const SDL_Rect& src, const Affine& toCanvas,
               const Rect& local, Color c, bool flipX = false, bool flipY = false);
  // Screen box (pixels, y down) of `local` mapped by `toCanvas`.
  static SDL_FRect screenBounds(const Affine& toCanvas, const Rect& local);
  // Whether anything of a screen box shows inside the screen and the clipping.
  bool visible(const SDL_FRect& b) const;
  // Called before each drawing: false when it would not show. The first drawing of a frame
  // clears the screen first, unless it covers the whole screen opaquely itself.
  bool begin(const SDL_FRect& b, bool coversOpaque);
  void clear();
  // Sets the clipping of what `o` draws; false when it is clipped away entirely.
  bool clipFor(const GameObject& o);
  void setClip(const std::optional<Rect>& r);

  SDL_Renderer* renderer_;
  TextCache& texts_;
  SpriteCache& sprites_;
  float scale_ = 1;
  int drawn_ = 0;
  std::optional<Rect> clip_;
  SDL_Rect clipPixels_{};  // clip_ as the renderer holds it
  bool clearPending_ = false;
  // Logical pixels are output pixels (no scaling, no letterbox bars): the only case where
  // drawings are split into pieces or let skip the clear.
  bool unitScale_ = false;
  Color background_;
  std::vector<Component*> worldItems_;  // kept between frames: no allocation per frame
  std::vector<SDL_Vertex> verts_;
  std::vector<Handle<const ui::InputField>> carets_;  // focused fields whose text is to come
};

}  // namespace engine::sdl
