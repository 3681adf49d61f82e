#pragma once
// Where the game keeps what it stores between runs, and the file primitives used to store it.
// Saving must survive a crash or power loss at any moment, so every write goes through
// writeAtomic: a reader sees the old file or the new one, never a mix. Reading never blocks:
// only regular files are read, so a pipe or a device put at a save's path is refused at once.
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
  // XDG_DATA_HOME defaulting to ~/.local/share. Without any home folder it is
  // <temp>/<org>-<uid>/<app>, made private to the user (mode 0700, owned by the user, not a
  // symlink); when that cannot be had, a fresh private folder is made for this run only.
  // Never has a trailing separator.
  static const std::filesystem::path& dataFolder();
  // Overrides the folder (tests, portable installs); an empty path goes back to the default.
  static void setDataFolder(const std::filesystem::path& folder);
  // The <org>/<app> part of the default folder: "campus-life" / "campus" unless changed.
  static void setAppName(std::string_view org, std::string_view app);
  // The base of the folder used without a home: <temp>/<name>-<uid>, private to the user as
  // dataFolder() describes (a fresh private folder when that one cannot be had).
  static std::filesystem::path privateTempFolder(const std::string& name);
  // dataFolder() as a string without a trailing '/', so callers write
  // persistentPath() + "/player.save".
  static std::string persistentPath();

  static bool exists(const std::filesystem::path& path);

  static constexpr size_t kDefaultReadLimit = size_t{64} << 20;

  enum class ReadStatus {
    Ok,
    Missing,     // nothing at the path
    NotRegular,  // a folder, pipe, device or socket: never opened for reading
    TooLarge,    // over the limit; `bytes` then holds the first maxBytes of it
    Failed,      // no permission, or a read error
  };
  struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::string bytes;
    std::string reason;  // why it could not be read whole, for the log
    bool ok() const { return status == ReadStatus::Ok; }
  };
  // Reads a regular file without blocking on whatever else may be at the path. Logs nothing.
  static ReadResult read(const std::filesystem::path& path, size_t maxBytes = kDefaultReadLimit);
  // The whole file, or nullopt when it is missing (logged at debug level), unreadable or
  // larger than maxBytes (logged as a warning).
  static std::optional<std::string> readAll(const std::filesystem::path& path,
                                            size_t maxBytes = kDefaultReadLimit);

  // Replaces the file's contents: writes a temporary file beside it, flushes it to disk,
  // renames it over the old file and flushes the folder. Missing parent folders are created.
  // The temporary file is always created anew (never through a link or over another's file),
  // readable and writable by the user only. On any failure logs, removes the temporary file,
  // leaves the old file as it was and returns false.
  static bool writeAtomic(const std::filesystem::path& path, std::string_view bytes);

  // Moves a file that cannot be used out of the way, to "<path>.damaged" (or ".damaged-2",
  // "-3" … when that is taken), never over another file, so nothing of it is lost and the
  // path is free for a new one. The new path, or nullopt (logged) when it could not be moved.
  static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path);

  // Deletes a file; true when it is gone afterwards (also when it never existed).
  static bool remove(const std::filesystem::path& path);
};

}  // namespace engine
