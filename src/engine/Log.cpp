/*
 * Sends log messages to stderr and, while capturing, also stores them for later checks. All
 * functions work on the single LogState returned by state(). write records a message before
 * applying any filter, so a capture also holds what the quiet flag or the minimum level keeps off
 * stderr.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

struct LogState {
  LogLevel minLevel;
  bool quiet = false;
  bool capturing = false;
  std::vector<std::string> texts;
  std::vector<LogLevel> levels;  // parallel to texts

  LogState() {
    const char* env = std::getenv("CAMPUS_LOG_DEBUG");
    // A variable that is set but empty counts as unset.
    minLevel = env && *env ? LogLevel::Debug : LogLevel::Info;
  }
};

// Built on first use, so logging from other static initialisers is safe.
LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

const char* Log::levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::write(LogLevel level, std::string_view text) {
  LogState& s = state();
  if (s.capturing) {
    s.texts.emplace_back(text);
    s.levels.push_back(level);
  }
  if (s.quiet || level < s.minLevel) return;
  if (s.capturing && level < LogLevel::Warning) return;
  // One fwrite per message so lines from a crash handler or a child process do not interleave
  // inside a message.
  std::string line;
  // 12 covers the decoration at its longest: '[', "warning", "] " and the newline make 11.
  line.reserve(text.size() + 12);
  line += '[';
  line += levelName(level);
  line += "] ";
  line += text;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void Log::setMinLevel(LogLevel level) { state().minLevel = level; }
LogLevel Log::minLevel() { return state().minLevel; }

void Log::setQuiet(bool quiet) { state().quiet = quiet; }
bool Log::quiet() { return state().quiet; }

void Log::startCapture() {
  LogState& s = state();
  s.texts.clear();
  s.levels.clear();
  s.capturing = true;
}

std::vector<std::string> Log::stopCapture() {
  LogState& s = state();
  s.capturing = false;
  s.levels.clear();
  std::vector<std::string> out;
  // The swap empties texts just as levels was emptied, keeping the two the same length; captured()
  // is empty from here until the next capture.
  out.swap(s.texts);
  return out;
}

const std::vector<std::string>& Log::captured() { return state().texts; }

bool Log::capturing() { return state().capturing; }

// Debug is the lowest level, so this form filters nothing out.
bool Log::contains(std::string_view text) { return contains(text, LogLevel::Debug); }

bool Log::contains(std::string_view text, LogLevel atLeast) {
  const LogState& s = state();
  for (size_t i = 0; i < s.texts.size(); ++i) {
    // Relies on LogLevel being declared in rising severity and on levels[i] belonging to texts[i].
    // An empty search text matches every message that passes the level test.
    if (s.levels[i] >= atLeast && s.texts[i].find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
