/*
 * Decodes and encodes UTF-8, splits, joins and trims strings, and parses colours and colour tags.
 * The code point functions all step through decodeOne, which consumes at least one byte of
 * non-empty input, so they finish on malformed text and agree on its length. parseColorTags asks
 * parseColor for each tag's value and collects runs with appendSpan. stripColorTags is built on
 * it, so both recognise the same tags. No state is kept between calls.
 */
#include "engine/Text.h"

#include <array>

namespace engine {

namespace {

// Takes three bytes in UTF-8, so decoding malformed text and encoding it again can make it longer.
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at the start of `s` (non-empty); `len` receives the bytes consumed.
// Follows the well-formed byte table of the Unicode standard, so a bad sequence consumes only
// its maximal valid prefix and the next byte starts afresh.
char32_t decodeOne(std::string_view s, size_t& len) {
  // char may be signed, and bytes from 0x80 up would then compare as negative numbers.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) {
    len = 1;
    return b0;
  }
  int need;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  char32_t cp;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;  // overlong
    if (b0 == 0xED) hi = 0x9F;  // surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;  // overlong
    if (b0 == 0xF4) hi = 0x8F;  // above U+10FFFF
  } else {
    // A stray continuation byte or an impossible lead byte is consumed alone.
    len = 1;
    return kReplacement;
  }
  size_t i = 1;
  for (int k = 0; k < need; ++k, ++i) {
    if (i >= s.size()) break;
    const unsigned char b = byte(i);
    // Only the second byte has the narrowed range; later ones take any continuation byte.
    const unsigned char l = k == 0 ? lo : 0x80, h = k == 0 ? hi : 0xBF;
    if (b < l || b > h) break;
    // Each byte adds six bits: for C3 A9, cp starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    cp = (cp << 6) | (b & 0x3F);
  }
  // Counts the lead byte and the continuation bytes accepted. For E2 82 followed by 'a' it is 2
  // where 3 are needed, so the result is the replacement character and 'a' is decoded next.
  len = i;
  return i == static_cast<size_t>(need) + 1 ? cp : kReplacement;
}

// Picks the shortest form by range. 0x20AC falls in the three-byte range and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The Unicode White_Space characters beyond ASCII, UTF-8 encoded.
constexpr std::array<std::string_view, 19> kWideSpaces = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
    "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
    "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

// The range from '\t' to '\r' also covers newline, vertical tab and form feed. Unlike
// std::isspace, this ignores the locale and accepts negative char values.
bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Gives the size in bytes of one leading space character, or 0 for none, which ends the loop in
// trim().
size_t spaceAtFront(std::string_view s) {
  if (s.empty()) return 0;
  if (isAsciiSpace(s.front())) return 1;
  for (std::string_view w : kWideSpaces) {
    if (s.starts_with(w)) return w.size();
  }
  return 0;
}

// Comparing bytes from the back works because each entry begins with a lead byte, so in valid
// UTF-8 it cannot match the tail of another character.
size_t spaceAtBack(std::string_view s) {
  if (s.empty()) return 0;
  if (isAsciiSpace(s.back())) return 1;
  for (std::string_view w : kWideSpaces) {
    if (s.ends_with(w)) return w.size();
  }
  return 0;
}

// Changes ASCII letters only; the bytes of multi-byte characters pass unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && equalsNoCase(s.substr(0, prefix.size()), prefix);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

struct NamedColor {
  std::string_view name;
  // Red is in the highest byte and alpha in the lowest, the layout parseColor returns.
  uint32_t rgba;
};

// Basic colour names with their usual web values.
constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000FF},     {"white", 0xFFFFFFFF},    {"red", 0xFF0000FF},
    {"green", 0x008000FF},     {"blue", 0x0000FFFF},     {"yellow", 0xFFFF00FF},
    {"cyan", 0x00FFFFFF},      {"aqua", 0x00FFFFFF},     {"magenta", 0xFF00FFFF},
    {"fuchsia", 0xFF00FFFF},   {"grey", 0x808080FF},     {"gray", 0x808080FF},
    {"orange", 0xFFA500FF},    {"purple", 0x800080FF},   {"brown", 0xA52A2AFF},
    {"lime", 0x00FF00FF},      {"maroon", 0x800000FF},   {"navy", 0x000080FF},
    {"olive", 0x808000FF},     {"silver", 0xC0C0C0FF},   {"teal", 0x008080FF},
    {"lightblue", 0xADD8E6FF}, {"darkblue", 0x00008BFF},
};

// Joins text to the previous span when both colour and `colored` match, so two adjacent red tags
// holding "a" and "b" give one span "ab". Tagged text in the default colour stays apart from
// untagged text.
void appendSpan(std::vector<ColorSpan>& spans, std::string_view text, uint32_t rgba, bool colored) {
  if (text.empty()) return;
  if (!spans.empty() && spans.back().rgba == rgba && spans.back().colored == colored) {
    spans.back().text += text;
  } else {
    spans.push_back(ColorSpan{std::string(text), rgba, colored});
  }
}

}  // namespace

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t len = 0;
  for (size_t i = 0; i < s.size(); i += len) out += decodeOne(s.substr(i), len);
  return out;
}

std::string encodeUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t cp : s) appendUtf8(out, cp);
  return out;
}

// Equals the length of decodeUtf8(s) without building it; each replacement character counts as
// one.
size_t codePointCount(std::string_view s) {
  size_t count = 0, len = 0;
  for (size_t i = 0; i < s.size(); i += len, ++count) decodeOne(s.substr(i), len);
  return count;
}

// Cuts between code points, never inside one, and copies the original bytes, malformed ones
// included. An accent stored as a separate code point can still be cut from its letter.
std::string utf8Prefix(std::string_view s, size_t codePoints) {
  size_t i = 0, len = 0;
  for (size_t n = 0; n < codePoints && i < s.size(); ++n, i += len) decodeOne(s.substr(i), len);
  return std::string(s.substr(0, i));
}

// Keeps empty parts: "a,,b" gives three, and an empty string gives one empty part. The parser in
// Settings.cpp needs this for empty values.
std::vector<std::string> split(std::string_view s, std::string_view sep) {
  // An empty separator would match without advancing, and the loop would never end.
  if (sep.empty()) return {std::string(s)};
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t pos = s.find(sep, start);
    if (pos == std::string_view::npos) {
      parts.emplace_back(s.substr(start));
      return parts;
    }
    parts.emplace_back(s.substr(start, pos - start));
    start = pos + sep.size();
  }
}

// At each position the first match in list order wins. With "-" before "--", "a--b" gives "a", "",
// "b"; with "--" first it gives "a", "b". Put longer separators first.
std::vector<std::string> splitAny(std::string_view s,
                                  std::initializer_list<std::string_view> seps) {
  std::vector<std::string> parts;
  size_t start = 0, i = 0;
  while (i < s.size()) {
    size_t matched = 0;
    for (std::string_view sep : seps) {
      // An empty separator would match with length 0 and end the search, hiding those listed after
      // it.
      if (!sep.empty() && s.substr(i).starts_with(sep)) {
        matched = sep.size();
        break;
      }
    }
    if (matched) {
      parts.emplace_back(s.substr(start, i - start));
      i += matched;
      start = i;
    } else {
      ++i;
    }
  }
  parts.emplace_back(s.substr(start));
  return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

std::string trim(std::string_view s) {
  while (size_t n = spaceAtFront(s)) s.remove_prefix(n);
  while (size_t n = spaceAtBack(s)) s.remove_suffix(n);
  return std::string(s);
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }
bool endsWith(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }

// Searches only the original text, so inserted text is not replaced again: "a" to "aa" turns "aa"
// into "aaaa".
std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
  if (from.empty()) return s;
  std::string out;
  size_t start = 0;
  for (size_t pos; (pos = s.find(from, start)) != std::string::npos; start = pos + from.size()) {
    out.append(s, start, pos - start);
    out += to;
  }
  // `from` is not empty, so any replacement has moved `start` past 0.
  if (start == 0) return s;  // nothing replaced
  out.append(s, start);
  return out;
}

std::optional<uint32_t> parseColor(std::string_view s) {
  if (s.size() >= 2 && s.front() == '#' && (s.size() == 7 || s.size() == 9)) {
    uint32_t v = 0;
    for (char c : s.substr(1)) {
      const int d = hexDigit(c);
      if (d < 0) return std::nullopt;
      v = (v << 4) | static_cast<uint32_t>(d);
    }
    // Six digits get full alpha: "#FF8000" gives 0xFF8000FF. Eight digits fill the 32 bits
    // exactly.
    return s.size() == 7 ? (v << 8) | 0xFF : v;
  }
  for (const NamedColor& c : kNamedColors) {
    if (equalsNoCase(s, c.name)) return c.rgba;
  }
  return std::nullopt;
}

// Tags nest through the stack, whose top is the current colour. "a<color=red>b</color>c" gives "a"
// and "c" in the default colour and "b" in red with `colored` set.
std::vector<ColorSpan> parseColorTags(std::string_view s, uint32_t defaultRgba) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  std::vector<ColorSpan> spans;
  std::vector<uint32_t> stack;
  std::string text;  // pending text in the current colour
  const auto flush = [&] {
    appendSpan(spans, text, stack.empty() ? defaultRgba : stack.back(), !stack.empty());
    text.clear();
  };
  size_t i = 0;
  while (i < s.size()) {
    const std::string_view rest = s.substr(i);
    if (rest.front() == '<') {
      if (startsWithNoCase(rest, kOpen)) {
        const size_t end = rest.find('>');
        if (end != std::string_view::npos) {
          // For <color="red">, `end` is 12 and the value is the five characters from index 7,
          // which become red once the quotes are removed.
          std::string_view value = rest.substr(kOpen.size(), end - kOpen.size());
          if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
          }
          // With an unknown colour the tag stays in the text as written.
          if (auto rgba = parseColor(value)) {
            // Pending text belongs to the colour in force before the tag, so it is flushed before
            // the stack changes.
            flush();
            stack.push_back(*rgba);
            i += end + 1;
            continue;
          }
        }
      } else if (!stack.empty() && startsWithNoCase(rest, kClose)) {
        flush();
        stack.pop_back();
        i += kClose.size();
        continue;
      }
    }
    // Copying byte by byte keeps UTF-8 intact, since '<' never occurs inside a multi-byte
    // character.
    text += rest.front();
    ++i;
  }
  // Emits the rest; a tag left open colours the text to its end.
  flush();
  return spans;
}

std::string stripColorTags(std::string_view s) {
  std::string out;
  for (const ColorSpan& span : parseColorTags(s, 0)) out += span.text;
  return out;
}

}  // namespace engine
