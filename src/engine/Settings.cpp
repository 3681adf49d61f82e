/*
 * Keeps a map of typed values in memory and mirrors it to one text file. Public calls that need
 * the values go through loaded(), which reads the file on first use and, when it is damaged, moves
 * it aside and writes what was recovered to a new one. Getters look values up with find(), setters
 * pass through store(), and a change reaches writeFile() before the call returns. They all share
 * the single object behind state(). parse() runs the same line parser on a given text without
 * touching that object.
 */
#include "engine/Settings.h"

#include <charconv>
#include <map>
#include <optional>
#include <variant>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

// The map keeps keys sorted, so the same settings are written in the same order. Its std::less<>
// lets a string_view key be looked up without building a string.
struct SettingsState {
  bool loaded = false;
  bool blocked = false;  // a damaged file that could not be moved aside
  std::map<std::string, Value, std::less<>> values;
};

// Constructed at the first call, so settings can be used before main() whatever the order of
// static initialisation.
SettingsState& state() {
  static SettingsState s;
  return s;
}

// Starts with '#', so parseText skips it. Entry lines start with their type word, so a key
// beginning with '#' is not taken for a comment.
constexpr std::string_view kHeader =
    "# Stored settings: <type>\\t<key>\\t<value> a line, \\\\ \\t \\n \\r escaped.\n";

// Keeps raw tabs and line breaks out of keys and values, since parseText and parseLine split on
// them. CR is included because parseText drops one at the end of a line.
std::string escape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Undoes escape(). A backslash at the very end or before an unknown letter gives nullopt, so the
// line counts as damaged instead of being guessed at.
std::optional<std::string> unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (++i == s.size()) return std::nullopt;
    switch (s[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

// Succeeds only when the whole text is one number in range: "12" parses, while "12x", " 12" and,
// as an int, "5000000000" do not. from_chars ignores the locale, so the decimal point is the same
// on every system.
template <class N>
std::optional<N> parseNumber(std::string_view s) {
  N v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// The shortest form can drop the fraction: the float 1 is written as "1", so only the type word on
// the line tells it from an int.
template <class N>
std::string formatNumber(N v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest form that reads back
  return std::string(buf, r.ptr);
}

// Leaves `out` untouched on failure, which lets parseLine try several types on the same variable.
bool parseValue(std::string_view type, std::string_view text, Value& out) {
  if (type == "int") {
    if (auto v = parseNumber<int>(text)) return out = *v, true;
  } else if (type == "float") {
    if (auto v = parseNumber<float>(text)) return out = *v, true;
  } else if (type == "string") {
    if (auto v = unescape(text)) return out = std::move(*v), true;
  }
  return false;
}

enum class LineKind { Entry, Recovered, Damaged };

// One line "<type>\t<key>\t<value>". A line whose type word is damaged but whose key and
// value are intact is recovered, its type told from the value.
LineKind parseLine(std::string_view line, std::pair<std::string, Value>& out) {
  // Tabs inside keys and values are escaped, so an intact line has exactly three fields. An empty
  // string value still gives an empty third field.
  const std::vector<std::string> fields = split(line, "\t");
  if (fields.size() != 3) return LineKind::Damaged;
  std::optional<std::string> key = unescape(fields[1]);
  if (!key) return LineKind::Damaged;
  out.first = std::move(*key);
  if (parseValue(fields[0], fields[2], out.second)) return LineKind::Entry;
  // Without this check, an int line holding "12x" would fall through to the loop below and come
  // back as a string.
  if (fields[0] == "int" || fields[0] == "float" || fields[0] == "string")
    return LineKind::Damaged;  // the value itself is damaged
  // Tried from the strictest type to the loosest: "5" becomes an int, "0.5" a float, "abc" a
  // string. String must come last because it accepts nearly everything.
  for (const char* type : {"int", "float", "string"})
    if (parseValue(type, fields[2], out.second)) return LineKind::Recovered;
  return LineKind::Damaged;
}

struct ParseResult {
  std::map<std::string, Value, std::less<>> values;
  Settings::Parsed counts;
  std::vector<std::pair<size_t, bool>> damagedLines;  // 1-based line, whether recovered
};

ParseResult parseText(std::string_view text) {
  ParseResult r;
  const std::vector<std::string> lines = split(text, "\n");
  for (size_t i = 0; i < lines.size(); ++i) {
    // A view into `lines`, which must therefore outlive the loop body.
    std::string_view line = lines[i];
    if (line.ends_with('\r')) line.remove_suffix(1);  // edited on another system
    if (line.empty() || line.front() == '#') continue;
    std::pair<std::string, Value> entry;
    const LineKind kind = parseLine(line, entry);
    if (kind != LineKind::Entry) {
      ++r.counts.damagedLines;
      r.damagedLines.push_back({i + 1, kind == LineKind::Recovered});
    }
    if (kind == LineKind::Damaged) continue;
    if (kind == LineKind::Recovered) ++r.counts.recovered;
    // A later line replaces an earlier one with the same key, so three intact lines of which two
    // share a key count as two entries.
    r.values.insert_or_assign(std::move(entry.first), std::move(entry.second));
  }
  r.counts.entries = r.values.size();
  return r;
}

void writeFile(const SettingsState& s);

SettingsState& loaded() {
  SettingsState& s = state();
  if (s.loaded) return s;
  // Set before reading, so a missing or unreadable file is not tried again on every call, only
  // after reload().
  s.loaded = true;
  s.values.clear();
  s.blocked = false;
  const std::filesystem::path path = Settings::filePath();
  Files::ReadResult file = Files::read(path, Settings::kMaxFileSize);
  // The normal first run: no file is created until something is written.
  if (file.status == Files::ReadStatus::Missing) return s;
  std::string problem;
  if (file.status == Files::ReadStatus::TooLarge) {
    // What fits is read; a line cut at the limit is not taken.
    problem = "it is over " + std::to_string(Settings::kMaxFileSize) + " bytes";
    // Cuts back to the last complete line. A value 25 cut after its first digit would otherwise be
    // read as a valid 2. Without any newline nothing is kept.
    const size_t lastLine = file.bytes.rfind('\n');
    file.bytes.resize(lastLine == std::string::npos ? 0 : lastLine + 1);
  } else if (!file.ok()) {
    problem = "it cannot be read: " + file.reason;
    file.bytes.clear();
  }
  ParseResult parsed = parseText(file.bytes);
  for (const auto& [line, recovered] : parsed.damagedLines)
    Log::warning(path.string() + " line " + std::to_string(line) + " is damaged and was " +
                 (recovered ? "recovered from its value" : "skipped"));
  // The size or read problem found above takes precedence as the reason in the log.
  if (parsed.counts.damagedLines > 0 && problem.empty())
    problem = std::to_string(parsed.counts.damagedLines) + " damaged line(s)";
  s.values = std::move(parsed.values);
  if (problem.empty()) return s;

  // Whatever it still holds is kept: the damaged file aside, the settings read from it in a
  // new one. Nothing is written over a file that could not be moved.
  std::optional<std::filesystem::path> aside = Files::moveAside(path);
  if (!aside) {
    Log::error("the settings " + path.string() + " are damaged (" + problem +
               ") and cannot be moved aside; they are left as they are and changes last until "
               "the game closes");
    s.blocked = true;
    return s;
  }
  Log::warning("the settings " + path.string() + " are damaged (" + problem + "); kept as " +
               aside->string() + ", " + std::to_string(s.values.size()) +
               " setting(s) recovered from it");
  // `values` is already filled here, so the new file holds the recovered settings even if nothing
  // is changed later.
  writeFile(s);
  return s;
}

// Writes the whole map each time. After a failed write the values stay in memory, and the next
// change tries to write all of them again.
void writeFile(const SettingsState& s) {
  if (s.blocked) {
    Log::error("the settings are not written over the damaged " + Settings::filePath().string());
    return;
  }
  std::string text(kHeader);
  for (const auto& [key, value] : s.values) {
    if (const int* i = std::get_if<int>(&value)) {
      text += "int\t" + escape(key) + "\t" + formatNumber(*i);
    } else if (const float* f = std::get_if<float>(&value)) {
      text += "float\t" + escape(key) + "\t" + formatNumber(*f);
    } else {
      text += "string\t" + escape(key) + "\t" + escape(std::get<std::string>(value));
    }
    text += '\n';
  }
  if (!Files::writeAtomic(Settings::filePath(), text)) {
    Log::error("the settings could not be written; changes last until the game closes");
  }
}

// Stores a value and writes the file, unless nothing changes.
void store(std::string_view key, Value value) {
  SettingsState& s = loaded();
  const auto it = s.values.find(key);
  // Variants are equal only when type and value both match, so storing the float 1 over the int 1
  // replaces the entry and writes the file.
  if (it != s.values.end()) {
    // NaN never compares equal, so storing NaN always rewrites; harmless.
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    s.values.emplace(std::string(key), std::move(value));
  }
  writeFile(s);
}

// The pointer leads into the map and holds only until that entry is erased or the settings are
// cleared or reloaded. The getters copy from it at once.
template <class T>
const T* find(std::string_view key, const char* typeName) {
  SettingsState& s = loaded();
  const auto it = s.values.find(key);
  if (it == s.values.end()) return nullptr;
  const T* v = std::get_if<T>(&it->second);
  if (!v) Log::debug("setting \"" + std::string(key) + "\" is not stored as " + typeName);
  return v;
}

}  // namespace

std::filesystem::path Settings::filePath() { return Files::dataFolder() / kFileName; }

// True for a value of any type, so GetInt can still return its default for a key reported here.
bool Settings::HasKey(std::string_view key) {
  const SettingsState& s = loaded();
  return s.values.find(key) != s.values.end();
}

int Settings::GetInt(std::string_view key, int def) {
  const int* v = find<int>(key, "an int");
  return v ? *v : def;
}

float Settings::GetFloat(std::string_view key, float def) {
  const float* v = find<float>(key, "a float");
  return v ? *v : def;
}

std::string Settings::GetString(std::string_view key, std::string def) {
  const std::string* v = find<std::string>(key, "a string");
  return v ? *v : def;
}

void Settings::SetInt(std::string_view key, int value) { store(key, Value(value)); }
void Settings::SetFloat(std::string_view key, float value) { store(key, Value(value)); }
void Settings::SetString(std::string_view key, std::string_view value) {
  store(key, Value(std::string(value)));
}

void Settings::DeleteKey(std::string_view key) {
  SettingsState& s = loaded();
  const auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  writeFile(s);
}

void Settings::DeleteAll() {
  SettingsState& s = loaded();
  s.values.clear();
  writeFile(s);
}

void Settings::Save() { writeFile(loaded()); }

Settings::Parsed Settings::parse(std::string_view text) { return parseText(text).counts; }

// Changes that never reached the file are lost. Whether writing is blocked is decided anew by the
// load.
void Settings::reload() {
  state().loaded = false;
  loaded();
}

}  // namespace engine
