#pragma once
// Textures for sprites: the picture file when resources/ holds one (PNG and JPEG at their own
// size, SVG drawings rasterised at the size they are drawn, on the picture loader's workers),
// otherwise a placeholder, a rounded box in a muted colour of its own with the sprite's name on
// it, so portraits, goods and buttons stay recognisable without the pictures.
//
// Pictures are kept by name and size while they are drawn; those not drawn for a while, and the
// least lately drawn beyond a budget of memory, are freed, so that going from place to place
// does not add up.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/Math.h"
#include "engine/sdl/PictureLoader.h"

namespace engine::sdl {

class FontLibrary;

struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels
  // No pixel lets anything through: it can be copied without blending, which costs far less.
  bool opaque = false;
  // Otherwise the part through which nothing shows, copied apart (empty: none).
  SDL_Rect core{0, 0, 0, 0};
};

// What looking a sprite's picture up found.
struct PictureLookup {
  enum class State {
    Ready,    // `picture` is to be drawn (of another size while the right one is being made)
    Pending,  // being decoded, with nothing to stand in yet: nothing is drawn
    Missing,  // no file, or one that cannot be decoded: drawn as a placeholder
  };
  State state = State::Missing;
  const SpriteTexture* picture = nullptr;
};

// What a placeholder of `width` x `height` pixels is drawn from: a rounded box of the name's
// colour with a rim of a darker shade, the name written across its middle. The straight parts
// are plain fills; only the four corner squares (softened by their coverage) and the name are
// textures, and those do not depend on the box's size or tint, so a box that grows or changes
// colour every frame makes nothing new.
struct PlaceholderParts {
  int width = 0, height = 0;
  int corner = 0;  // side of the corner squares (0: none, the box is too small)
  int rim = 0;     // width of the rim along the straight edges
  SDL_Color base{}, edge{};
  // The four corner squares as they sit in a box of twice their side.
  SDL_Texture* corners = nullptr;
  // The name written on the base colour, opaque; null when the box has no room for it.
  SDL_Texture* label = nullptr;
  SDL_Rect labelAt{};   // where it sits in the box, top-left origin, within the rim
  SDL_Rect labelSrc{};  // the part of the label texture shown there
};

class SpriteCache {
 public:
  static constexpr uint64_t kEvictAfterFrames = 600;
  // A picture not drawn for this many frames is freed.
  static constexpr uint64_t kPictureEvictAfterFrames = 180;
  // Beyond this many bytes of pictures (by default), those not drawn in the last frame are
  // freed, least lately drawn first.
  static constexpr size_t kMaxPictureBytes = size_t{48} << 20;
  // A drawing asked for at a new size while one of another size stands in is rasterised again
  // only once it has been drawn at that size for this many frames in a row, so that a panel
  // that grows or shrinks for a moment makes no picture for each of its sizes.
  static constexpr uint64_t kSettleFrames = 6;
  // The largest side and area a drawing is rasterised at; a larger one is drawn scaled up.
  static constexpr int kMaxPictureSide = 8192;
  static constexpr int64_t kMaxPictureArea = int64_t{1} << 24;

  SpriteCache(SDL_Renderer* renderer, const FontLibrary& fonts,
              size_t pictureBudget = kMaxPictureBytes);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;

  // The picture of a sprite drawn `pixelWidth` x `pixelHeight` output pixels. A missing
  // picture, or one that cannot be decoded, is logged once with its name.
  PictureLookup picture(const std::string& sprite, int pixelWidth, int pixelHeight);
  // Makes textures of the pictures decoded since the last call; at the start of making a frame.
  void collectDecoded();
  // Lookups since collectDecoded() that found nothing to draw yet (Pending), and while exact
  // sizes are asked for, those that found only another size to stand in.
  int picturesMissed() const { return missed_; }
  // While on, a picture asked for at a new size is made at once, without waiting for the size
  // to settle, and a stand-in of another size counts as missed: a frame read back (a
  // screenshot) shows every drawing at its own size.
  void setExactSizes(bool exact) { exact_ = exact; }
  // When a lookup since collectDecoded() missed: waits until a picture is decoded or
  // `deadline` passes; true when one was (a frame made again would show more).
  bool waitForPictures(std::chrono::steady_clock::time_point deadline);
  // The parts of the placeholder for a sprite drawn `pixelWidth` x `pixelHeight`; the tint is
  // the drawing's (the textures are untinted, the colours are the base ones).
  PlaceholderParts placeholder(const std::string& sprite, int pixelWidth, int pixelHeight);
  // Called once a made frame: frees pictures and placeholder parts not used for a while.
  void endFrame();
  void clear();

  // Textures made since the cache was made: a drawing that names the same texture as before
  // shows the same picture only while this has not moved.
  uint64_t texturesMade() const { return texturesMade_; }
  // Placeholder textures held now (tests watch that sizes and tints make none).
  size_t placeholderTextures() const;
  // Picture textures held now, their bytes, and the pictures being decoded.
  size_t pictureTextures() const;
  size_t pictureBytes() const { return pictureBytes_; }
  size_t picturesDecoding() const { return jobs_.size(); }

  // The placeholder colour of a sprite name: a muted hue from a hash of the name.
  static Color placeholderColor(const std::string& sprite);
  // The last part of a resource name ("Portrait/小明" → "小明").
  static std::string shortName(const std::string& sprite);

 private:
  struct Part {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
  };
  // Everything made for one sprite name.
  struct Art {
    Color base, edge;
    std::string label;
    std::map<uint64_t, Part> corners;  // by radius and rim
    std::map<int, Part> labels;        // by font size
    std::map<int, int> labelWidths;    // by font size, pixels
    uint64_t lastUsed = 0;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Size = std::pair<int, int>;  // pixels asked for; {0, 0} for a picture of its own size
  // One size of a picture: its texture once made.
  struct Sized {
    SpriteTexture texture;
    size_t bytes = 0;
    bool decoding = false;
    uint64_t firstAsked = 0;  // the first of the frames in a row it was asked for
    uint64_t lastAsked = 0;
  };
  // Everything known of one sprite's picture.
  struct Source {
    std::filesystem::path file;  // empty when there is none
    bool vector = false;         // rasterised at the size it is drawn
    bool failed = false;         // missing or undecodable: drawn as a placeholder
    std::map<Size, Sized> sizes;
  };
  Source& sourceFor(const std::string& sprite);
  Size pictureSize(const Source& src, int pixelWidth, int pixelHeight) const;
  void decode(const std::string& sprite, const Source& src, Size size, Sized& entry, bool urgent);
  void freePictures(Source& src);
  void evictPictures();
  Art& artFor(const std::string& sprite);
  const Part& cornersFor(Art& art, float radius, float rim);
  const Part* labelFor(Art& art, int fontSize);
  int labelWidth(Art& art, int fontSize);
  static void freeArt(Art& art);
  // Frees the parts not used for a while.
  template <class Map>
  void prune(Map& parts) const;

  SDL_Renderer* renderer_;
  const FontLibrary& fonts_;
  uint64_t resourcesGeneration_ = 0;
  std::unordered_map<std::string, Source, NameHash, std::equal_to<>> pictures_;
  std::unordered_map<uint64_t, std::pair<std::string, Size>> jobs_;  // being decoded
  uint64_t nextJob_ = 0;
  int missed_ = 0;
  bool exact_ = false;
  size_t pictureBytes_ = 0;
  size_t pictureBudget_;
  int maxSideW_ = kMaxPictureSide, maxSideH_ = kMaxPictureSide;
  std::unordered_map<std::string, Art, NameHash, std::equal_to<>> placeholders_;
  uint64_t frame_ = 0;
  uint64_t texturesMade_ = 0;
  PictureLoader loader_;  // declared last, so its workers stop before anything else goes
};

}  // namespace engine::sdl
