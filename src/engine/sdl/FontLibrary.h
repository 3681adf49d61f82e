#pragma once
// The game's font: a Simplified Chinese face found through fontconfig (or shipped under
// resources/Fonts/), opened once per pixel size, and the real-font metrics the interface lays
// text out with. Needs TTF_Init() to have been called; meant for the main thread.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/ui/TextMetrics.h"

namespace engine::sdl {

struct FontFace {
  std::filesystem::path file;
  int index = 0;  // face within a collection (.ttc)
  std::string family;
};

class FontLibrary : public ui::TextMetrics {
 public:
  FontLibrary() = default;
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;

  // Finds and opens the face; false (logged as an error) when there is none.
  bool open();
  bool isOpen() const { return !face_.file.empty(); }
  const FontFace& face() const { return face_; }

  // The font at a pixel size (clamped to 1..400), null when not open or it cannot be opened.
  TTF_Font* font(int pixelSize) const;

  float lineHeight(int fontSize) const override;
  float advance(char32_t cp, int fontSize) const override;

  // The Simplified Chinese face fontconfig offers for zh-cn: within a collection, the face
  // whose family names it (SC, CN, GB, Simplified) or whose languages include zh-cn, a
  // proportional one before a monospaced one.
  static std::optional<FontFace> findSystemFace();
  // The first font file under resources/Fonts/.
  static std::optional<FontFace> findShippedFace();

 private:
  FontFace face_;
  mutable std::map<int, TTF_Font*> fonts_;
  mutable std::unordered_map<uint64_t, float> advances_;
  mutable std::unordered_map<int, float> lineHeights_;
};

}  // namespace engine::sdl
