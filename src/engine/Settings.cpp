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

struct SettingsState {
  bool loaded = false;
  std::map<std::string, Value, std::less<>> values;
};

SettingsState& state() {
  static SettingsState s;
  return s;
}

constexpr std::string_view kHeader =
    "# Stored settings: <type>\\t<key>\\t<value> a line, \\\\ \\t \\n \\r escaped.\n";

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

template <class N>
std::optional<N> parseNumber(std::string_view s) {
  N v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

template <class N>
std::string formatNumber(N v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest form that reads back
  return std::string(buf, r.ptr);
}

std::optional<std::pair<std::string, Value>> parseLine(std::string_view line) {
  const std::vector<std::string> fields = split(line, "\t");
  if (fields.size() != 3) return std::nullopt;
  std::optional<std::string> key = unescape(fields[1]);
  if (!key) return std::nullopt;
  const std::string& type = fields[0];
  if (type == "int") {
    if (auto v = parseNumber<int>(fields[2])) return std::pair{std::move(*key), Value(*v)};
  } else if (type == "float") {
    if (auto v = parseNumber<float>(fields[2])) return std::pair{std::move(*key), Value(*v)};
  } else if (type == "string") {
    if (auto v = unescape(fields[2])) return std::pair{std::move(*key), Value(std::move(*v))};
  }
  return std::nullopt;
}

SettingsState& loaded() {
  SettingsState& s = state();
  if (s.loaded) return s;
  s.loaded = true;
  s.values.clear();
  const std::filesystem::path path = Settings::filePath();
  if (!Files::exists(path)) return s;
  std::optional<std::string> text = Files::readAll(path);
  if (!text) {
    Log::error("cannot read the settings " + path.string() + "; starting from defaults");
    return s;
  }
  const std::vector<std::string> lines = split(*text, "\n");
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (line.ends_with('\r')) line.remove_suffix(1);  // edited on another system
    if (line.empty() || line.front() == '#') continue;
    if (auto entry = parseLine(line)) {
      s.values.insert_or_assign(std::move(entry->first), std::move(entry->second));
    } else {
      Log::warning(path.string() + " line " + std::to_string(i + 1) +
                   " is damaged and was skipped");
    }
  }
  return s;
}

void writeFile(const SettingsState& s) {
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
  if (it != s.values.end()) {
    // NaN never compares equal, so storing NaN always rewrites; harmless.
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    s.values.emplace(std::string(key), std::move(value));
  }
  writeFile(s);
}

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

void Settings::reload() {
  state().loaded = false;
  loaded();
}

}  // namespace engine
