#pragma once
// One frame's drawing as a list of renderer commands, made before anything is drawn. Keeping
// the list lets the window see that a frame would draw exactly what the last one drew, and not
// draw it again; and lets a drawing that covers the whole screen opaquely drop everything
// under it, the clear included, before any of it costs a pixel.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::sdl {

class SolidSwatches;

struct DrawCommand {
  enum class Kind : uint8_t { Clear, Fill, Copy, Geometry };
  SDL_Texture* texture = nullptr;  // Copy and Geometry; null geometry is filled
  SDL_FRect dst{};                 // Fill and Copy, logical pixels (top-left origin)
  SDL_Rect src{};                  // Copy: the part of the texture
  SDL_Rect clip{};                 // when hasClip
  SDL_Color color{};               // fill colour, or the texture's colour and alpha modulation
  Kind kind = Kind::Fill;
  uint8_t blend = SDL_BLENDMODE_NONE;  // an SDL_BlendMode
  uint8_t flip = SDL_FLIP_NONE;        // Copy: an SDL_RendererFlip
  uint8_t hasSrc : 1 = 0;
  uint8_t hasClip : 1 = 0;
  uint8_t unused : 6 = 0;
  uint32_t firstVertex = 0;  // Geometry: four vertices in the list, drawn as two triangles
  uint32_t unused2 = 0;
};

class DrawList {
 public:
  // Starts a frame of `logicalW` x `logicalH` pixels drawn on an output of `outputW` x
  // `outputH`, `unitScale` when logical pixels are output pixels (no scaling, no bars). The
  // frame begins with a clear to `background`.
  void begin(SDL_Color background, int logicalW, int logicalH, int outputW, int outputH,
             bool unitScale);

  // The clipping of the drawings that follow (logical pixels); none when null.
  void setClip(const SDL_Rect* clip);
  void fill(const SDL_FRect& dst, SDL_Color c, SDL_BlendMode blend);
  void copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color mod,
            SDL_BlendMode blend, SDL_RendererFlip flip = SDL_FLIP_NONE);
  // A quad as two triangles (0 1 2, 0 2 3), textured when tex is set; always blended.
  void geometry(SDL_Texture* tex, const SDL_Vertex (&quad)[4]);

  // Draws the list; consecutive fills of one colour go in one call. With `swatches` (the
  // software renderer), translucent fills and opaque boxes are copied from swatches of their
  // colour instead.
  void replay(SDL_Renderer* r, SolidSwatches* swatches = nullptr) const;
  // The same drawing as another list: the same commands with the same textures, on the same
  // output.
  bool operator==(const DrawList& o) const;

  const std::vector<DrawCommand>& commands() const { return commands_; }
  // Logical pixels filled by the list, as the sum of the commands' areas on the screen
  // (benchmarks and tests watch how often the screen is covered).
  double filledPixels() const;

 private:
  void add(const DrawCommand& c);
  // Whether an opaque, unclipped drawing covers the whole screen.
  bool coversScreen(const DrawCommand& c) const;

  std::vector<DrawCommand> commands_;
  std::vector<SDL_Vertex> vertices_;
  int logicalW_ = 0, logicalH_ = 0;
  int outputW_ = 0, outputH_ = 0;
  bool unitScale_ = false;
  std::optional<SDL_Rect> clip_;
};

}  // namespace engine::sdl
