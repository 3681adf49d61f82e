#pragma once
// Small stored preferences (volume, flags such as whether a save exists), kept by key.
//
// Stored in Files::dataFolder()/settings.ini, one entry a line: "<type>\t<key>\t<value>" with
// type int, float or string, and backslash, tab, newline and CR escaped as \\ \t \n \r in keys
// and values. The file is read at first use and rewritten atomically on every change, so a
// crash loses nothing; changes are rare enough for that. Keys are UTF-8 and compared byte for
// byte.
//
// A damaged file is never written over: a damaged line is skipped with a warning (or, when
// only its type word is damaged, recovered with the type its value shows), a file too large is
// read up to the limit, and then the file is moved aside (settings.ini.damaged) and the
// settings recovered from it are written to a new one.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  static constexpr const char* kFileName = "settings.ini";
  // A handful of short lines; anything beyond this is damage.
  static constexpr size_t kMaxFileSize = size_t{1} << 20;

  static bool HasKey(std::string_view key);
  // The stored value, or `def` when the key is absent or holds another type (logged at debug
  // level): no conversion between int, float and string.
  static int GetInt(std::string_view key, int def = 0);
  static float GetFloat(std::string_view key, float def = 0);
  static std::string GetString(std::string_view key, std::string def = "");

  // Store and write the file at once (unless the value is already stored as given).
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the file; every change already does, so this is only a safety net.
  static void Save();

  // Forgets what was loaded and reads the file again from the current data folder (tests
  // switch folders).
  static void reload();
  static std::filesystem::path filePath();

  // What the text of a settings file holds, read as at start-up (for tests and fuzzing).
  struct Parsed {
    size_t entries = 0;       // settings taken, after later lines replaced earlier ones
    size_t damagedLines = 0;  // lines not intact, recovered ones included
    size_t recovered = 0;     // damaged lines whose setting could still be told
  };
  static Parsed parse(std::string_view text);
};

}  // namespace engine
