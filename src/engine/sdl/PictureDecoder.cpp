#include "engine/sdl/PictureDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine::sdl {

namespace {

std::string lowerExtension(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

DecodedPicture failure(std::string why) {
  DecodedPicture d;
  d.error = std::move(why);
  return d;
}

// The smallest alpha of an ARGB8888 surface.
int smallestAlpha(const SDL_Surface* s) {
  int least = 255;
  for (int y = 0; y < s->h && least > 0; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                      static_cast<size_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) least = std::min(least, static_cast<int>(row[x] >> 24));
  }
  return least;
}

// The largest rectangle of pixels at full alpha in an ARGB8888 surface: the largest rectangle
// under the histogram of each row's columns of such pixels, rows top to bottom.
SDL_Rect opaqueCore(const SDL_Surface* s) {
  std::vector<int> height(static_cast<size_t>(s->w) + 1, 0);  // a last column of 0 ends the row
  std::vector<int> stack;
  SDL_Rect best{0, 0, 0, 0};
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                      static_cast<size_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) height[x] = (row[x] >> 24) == 255 ? height[x] + 1 : 0;
    stack.clear();
    for (int x = 0; x <= s->w; ++x) {
      while (!stack.empty() && height[stack.back()] >= height[x]) {
        const int h = height[stack.back()];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        if (h * (x - left) > best.w * best.h) best = {left, y - h + 1, x - left, h};
      }
      stack.push_back(x);
    }
  }
  if (best.w * best.h < kSmallestCore) return {0, 0, 0, 0};
  return best;
}

}  // namespace

bool isVectorPicture(const std::filesystem::path& file) { return lowerExtension(file) == ".svg"; }

DecodedPicture decodePicture(const std::filesystem::path& file, int width, int height) {
  SurfacePtr read;
  const bool vector = isVectorPicture(file);
  if (vector) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return failure(SDL_GetError());
    // Only what looks like a drawing goes to the rasteriser, which keeps a little of what it
    // cannot make a picture of.
    const bool drawing = IMG_isSVG(rw);
    if (drawing) read.reset(IMG_LoadSizedSVG_RW(rw, std::max(0, width), std::max(0, height)));
    SDL_RWclose(rw);
    if (!drawing) return failure("not a drawing");
  } else {
    read.reset(IMG_Load(file.c_str()));
  }
  if (!read) return failure(IMG_GetError());
  if (read->w <= 0 || read->h <= 0) return failure("the picture has no pixels");

  // The rasteriser rounds its size up: a pixel beyond the size asked for is cut off, so that
  // the picture is drawn at exactly the size it was made for.
  int w = read->w, h = read->h;
  if (vector && width > 0 && height > 0) {
    if (w == width + 1) w = width;
    if (h == height + 1) h = height;
  }
  SurfacePtr argb(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!argb) return failure(SDL_GetError());
  SDL_SetSurfaceBlendMode(read.get(), SDL_BLENDMODE_NONE);
  SDL_Rect part{0, 0, w, h};
  if (SDL_BlitSurface(read.get(), &part, argb.get(), nullptr) != 0) return failure(SDL_GetError());
  read.reset();

  DecodedPicture d;
  if (smallestAlpha(argb.get()) >= kNearlyOpaqueAlpha) {
    d.surface.reset(SDL_ConvertSurfaceFormat(argb.get(), SDL_PIXELFORMAT_RGB888, 0));
    if (!d.surface) return failure(SDL_GetError());
    d.opaque = true;
  } else {
    d.core = opaqueCore(argb.get());
    d.surface = std::move(argb);
  }
  return d;
}

}  // namespace engine::sdl
