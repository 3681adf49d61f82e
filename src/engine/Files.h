#pragma once
// Where the game keeps what it stores between runs, and the file primitives used to store it.
// Saving must survive a crash or power loss at any moment, so every write goes through
// writeAtomic: a reader sees the old file or the new one, never a mix.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
 public:
  // The persistent data folder, created on first use. In order of preference: the folder
  // given to setDataFolder(); $CAMPUS_DATA_DIR; $XDG_DATA_HOME/<org>/<app>, with
  // XDG_DATA_HOME defaulting to ~/.local/share. Never has a trailing separator.
  static const std::filesystem::path& dataFolder();
  // Overrides the folder (tests, portable installs); an empty path goes back to the default.
  static void setDataFolder(const std::filesystem::path& folder);
  // The <org>/<app> part of the default folder: "campus-life" / "campus" unless changed.
  static void setAppName(std::string_view org, std::string_view app);
  // dataFolder() as a string without a trailing '/', so callers write
  // persistentPath() + "/player.save".
  static std::string persistentPath();

  static bool exists(const std::filesystem::path& path);

  static constexpr size_t kDefaultReadLimit = size_t{64} << 20;
  // The whole file, or nullopt when it is missing (logged at debug level), unreadable or
  // larger than maxBytes (logged as a warning).
  static std::optional<std::string> readAll(const std::filesystem::path& path,
                                            size_t maxBytes = kDefaultReadLimit);

  // Replaces the file's contents: writes "<path>.tmp" beside it, flushes it to disk, renames
  // it over the old file and flushes the folder. Missing parent folders are created. On any
  // failure logs, removes the temporary file, leaves the old file as it was and returns false.
  static bool writeAtomic(const std::filesystem::path& path, std::string_view bytes);

  // Deletes a file; true when it is gone afterwards (also when it never existed).
  static bool remove(const std::filesystem::path& path);
};

}  // namespace engine
