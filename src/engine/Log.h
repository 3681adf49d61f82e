#pragma once
// Logging for the engine and the game: one line per message on stderr, and a capture mode
// so tests can check what was reported without scraping the terminal.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  static void debug(std::string_view text) { write(LogLevel::Debug, text); }
  static void info(std::string_view text) { write(LogLevel::Info, text); }
  static void warning(std::string_view text) { write(LogLevel::Warning, text); }
  static void error(std::string_view text) { write(LogLevel::Error, text); }

  // Prints "[level] text" on stderr when the level is at least minLevel() and not quiet.
  static void write(LogLevel level, std::string_view text);

  // Info by default; Debug when the environment variable CAMPUS_LOG_DEBUG is set.
  static void setMinLevel(LogLevel level);
  static LogLevel minLevel();

  // Quiet: nothing goes to stderr (capture still records).
  static void setQuiet(bool quiet);
  static bool quiet();

  // Capture records the text of every message of every level until stopCapture(). While it is
  // on, Debug and Info stay off stderr so test output is not flooded; warnings and errors still
  // print (unless quiet). startCapture() discards what an earlier capture held.
  static void startCapture();
  static std::vector<std::string> stopCapture();
  static const std::vector<std::string>& captured();
  static bool capturing();
  // Whether a captured message contains `text`; the second form only looks at messages of
  // at least `atLeast`.
  static bool contains(std::string_view text);
  static bool contains(std::string_view text, LogLevel atLeast);

  static const char* levelName(LogLevel level);
};

}  // namespace engine
