#pragma once
// The game's read-only resources: one root folder, addressed by names without extensions
// ("XmlSetting/CharacterSetting", "Sounds/按钮2"). Names are chosen by the game but are treated
// as untrusted all the same: an absolute name or one with a ".." part is refused, so no name
// ever reaches outside the root. Meant for the main thread.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  static constexpr size_t kMaxTextBytes = size_t{16} << 20;

  // The root folder. In order of preference: the folder given to setRoot(); $CAMPUS_RESOURCES;
  // resources/ beside the executable; ../resources from the executable; the source tree's
  // resources/ folder the build was made from. Which one is used is logged once.
  static const std::filesystem::path& root();
  // Overrides the root (tests, tools); an empty path goes back to the automatic choice.
  // Forgets every cached lookup.
  static void setRoot(const std::filesystem::path& root);
  // Bumped whenever the root changes, so caches built on lookups know to start over.
  static uint64_t generation();

  // The text of "<name>.xml", "<name>.txt" or "<name>" itself, the first that exists, with a
  // leading UTF-8 byte order mark removed. Missing, refused or over kMaxTextBytes: logged as a
  // warning, nullopt.
  static std::optional<std::string> loadText(std::string_view name);
  // The image file for a name (.png, then .jpg, then .svg, then the exact name). Lookups are
  // cached, so asking every frame is cheap and a missing image is logged once per name.
  static std::optional<std::filesystem::path> findSprite(std::string_view name);
  // The sound file for a name (.wav, then .ogg, then the exact name); cached like findSprite.
  static std::optional<std::filesystem::path> findClip(std::string_view name);
  // Whether any text, image or sound exists under the name. Logs nothing.
  static bool exists(std::string_view name);

  // The first regular file "<root>/<name><ext>" for the extensions in order, then the exact
  // name; nullopt (not logged) when none exists or the name is refused.
  static std::optional<std::filesystem::path> resolve(std::string_view name,
                                                      std::initializer_list<std::string_view> exts);
  // Whether a name may be looked up: not empty, relative, no ".." part, no NUL. A backslash
  // counts as a separator.
  static bool isSafeName(std::string_view name);
};

}  // namespace engine
