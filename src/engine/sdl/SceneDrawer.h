#pragma once
// Draws the running game's objects: the world under the main camera first (pictures and texts
// by sortingOrder, then tree order), then the interface canvases bottom first (by
// sortingOrder, then tree order; children over their parent, later siblings over earlier).
// Positions, scales, rectangles and z rotations all apply; opacity groups multiply the opacity
// of everything below them, and clipping rectangles cut what they hold.
//
// A frame is first made as a list of drawings; when it is the list drawn last time, with the
// same textures, nothing is drawn at all.
//
// Pictures are drawn at the size they appear on the screen. One still being decoded, with no
// other size of it to stand in, is waited for a little (a small one is ready within the wait,
// so it shows in the frame it appears in); past that the frame goes without it and a later one
// shows it. A place entered under a cover is decoded while the cover is up.
#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/sdl/DrawList.h"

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
class SolidSwatches;
struct SpriteTexture;
struct PictureLookup;

class SceneDrawer {
 public:
  // How long a frame waits for pictures being decoded.
  static constexpr std::chrono::milliseconds kPictureWait{12};

  SceneDrawer(SDL_Renderer* renderer, TextCache& texts, SpriteCache& sprites);
  ~SceneDrawer();

  // Makes the frame: cleared to the camera's background, then every drawing. `pixelScale` is
  // how many output pixels a logical pixel covers, so text is rasterised sharp. The frame is
  // drawn into the renderer only when it differs from the one drawn last, or when `always`;
  // true when it was drawn. Pictures being decoded are waited for up to `pictureWait`.
  bool draw(float pixelScale, bool always = false,
            std::chrono::milliseconds pictureWait = kPictureWait);

  // Objects drawn by the last draw() (tests and benchmarks).
  int drawnCount() const { return drawn_; }
  // The drawings of the frame drawn last.
  const DrawList& lastDrawn() const { return shown_; }

 private:
  // One drawing of the world: a picture or a text, by its sortingOrder.
  struct WorldItem {
    const ui::SpriteRenderer* sprite;
    const ui::TextMesh* text;
    int order;
  };
  // Makes the frame's list of drawings.
  void make();
  void collectWorld(GameObject& o);
  void drawWorld();
  // The drawn components of one interface object (its children are visited after it).
  void drawInterface(GameObject& o);
  void drawImage(const ui::Image& img);
  void drawText(const ui::Text& t);
  void drawCaret(const ui::InputField& f);
  void drawSpriteRenderer(const ui::SpriteRenderer& s, const Affine& view);
  void drawTextMesh(const ui::TextMesh& t, const Affine& view);
  // The picture of a sprite drawn over `local` mapped by `toCanvas`, as the sprite cache
  // finds it, for the size it shows at.
  PictureLookup lookUp(const std::string& sprite, const Affine& toCanvas, const Rect& local);
  // A quad: `local` mapped by `toCanvas` (canvas pixels, y up), textured by the part `src`
  // of `tex` (whole texture when null) or filled when tex is null. An opaque texture (or a
  // fill) at full alpha is copied without blending. A texture shown upright at its own size
  // (within half a pixel) is put on whole pixels, so that it is copied unscaled; so put, its
  // `core` (texture pixels through which nothing shows, when given and the whole texture is
  // drawn) is copied without blending and only the rest blended. False when nothing of it
  // shows.
  bool quad(SDL_Texture* tex, const SDL_Rect* src, int texW, int texH, const Affine& toCanvas,
            const Rect& local, Color c, bool flipX = false, bool flipY = false,
            bool opaque = false, const SDL_Rect* core = nullptr);
  // The placeholder of a sprite filling `local`, tinted by `c`, of which the left `fill` share
  // shows. False when nothing of it shows.
  bool placeholder(const std::string& sprite, const Affine& toCanvas, const Rect& local, Color c,
                   float fill, bool flipX = false, bool flipY = false);
  // Puts a texture of `w` x `h` output pixels drawn at about that size on whole pixels; true
  // when it did.
  bool snapToPixels(SDL_FRect& dst, int w, int h) const;
  // The texture `tex`, put on whole pixels at `dst`, as its `core` copied and the rest blended.
  void copySplit(SDL_Texture* tex, int texW, int texH, const SDL_Rect& core, const SDL_FRect& dst,
                 SDL_Color col, bool flipX, bool flipY);
  // Screen box (pixels, y down) of `local` mapped by `toCanvas`.
  static SDL_FRect screenBounds(const Affine& toCanvas, const Rect& local);
  // Whether anything of a screen box shows inside the screen and the clipping.
  bool visible(const SDL_FRect& b) const;
  // Sets the clipping of what `o` draws; false when it is clipped away entirely.
  bool clipFor(const GameObject& o);
  void setClip(const std::optional<Rect>& r);

  SDL_Renderer* renderer_;
  TextCache& texts_;
  SpriteCache& sprites_;
  float scale_ = 1;
  float outputScaleX_ = 1, outputScaleY_ = 1;  // the renderer's logical-to-output scale
  int drawn_ = 0;
  std::optional<Rect> clip_;
  SDL_Rect clipPixels_{};                    // clip_ as the renderer holds it
  std::unique_ptr<SolidSwatches> swatches_;  // on the software renderer only
  DrawList list_;                            // the frame being made
  DrawList shown_;                           // the frame drawn last
  bool shownValid_ = false;
  uint64_t shownTextures_ = 0;         // textures made by the caches when it was drawn
  std::vector<WorldItem> worldItems_;  // kept between frames: no allocation per frame
  // The clipping of each interface object on the path to the one being drawn.
  std::vector<std::pair<const GameObject*, std::optional<Rect>>> clips_;
  const GameObject* clipped_ = nullptr;               // the object whose clipping is clips_.back()
  std::vector<Handle<const ui::InputField>> carets_;  // focused fields whose text is to come
};

}  // namespace engine::sdl
