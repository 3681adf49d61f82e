#pragma once
// Picture files decoded into surfaces ready to become textures, through SDL_image: PNG and
// JPEG at their own size, SVG rasterised at the size asked for. Safe on any thread once
// IMG_Init has run on the main thread (the front end does it when the window opens).
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine::sdl {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct DecodedPicture {
  // Null when the file could not be read or decoded; `error` says why.
  SurfacePtr surface;
  // No pixel lets anything through: the surface is RGB888 (copied without blending),
  // otherwise ARGB8888.
  bool opaque = false;
  // Of a picture that is not opaque, the largest rectangle of pixels that let nothing through
  // (empty when there is none worth drawing apart): copied without blending, it costs far less
  // than the blend of the rest.
  SDL_Rect core{0, 0, 0, 0};
  std::string error;
};

// A core smaller than this many pixels is not drawn apart from the rest of its picture.
inline constexpr int kSmallestCore = 4096;

// Pixels of alpha at least this are where two shapes of a drawing meet within a pixel, not
// where the drawing means to let anything through: a picture all of whose pixels reach it is
// made opaque, which keeps its colours and lets it be copied rather than blended.
inline constexpr int kNearlyOpaqueAlpha = 176;

// Whether a file holds a drawing that is rasterised at the size it is drawn (an .svg file).
bool isVectorPicture(const std::filesystem::path& file);

// Decodes `file`. A drawing is rasterised to fit within `width` x `height` pixels keeping its
// proportions (0 for one of them: worked out from the other; 0 for both: its own size); any
// other picture keeps its own size.
DecodedPicture decodePicture(const std::filesystem::path& file, int width, int height);

}  // namespace engine::sdl
