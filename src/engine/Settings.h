#pragma once
// Small stored preferences (volume, flags such as whether a save exists), kept by key.
//
// Stored in Files::dataFolder()/settings.ini, one entry a line: "<type>\t<key>\t<value>" with
// type int, float or string, and backslash, tab, newline and CR escaped as \\ \t \n \r in keys
// and values. The file is read at first use and rewritten atomically on every change, so a
// crash loses nothing; changes are rare enough for that. A damaged line is skipped with a
// warning. Keys are UTF-8 and compared byte for byte.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  static constexpr const char* kFileName = "settings.ini";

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
};

}  // namespace engine
