#pragma once
// UTF-8 string helpers. Game text is UTF-8 everywhere (Chinese names, keys and dialogue), so
// anything that counts, cuts or splits text goes through these instead of byte arithmetic.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decodes UTF-8. Each ill-formed sequence (stray continuation byte, overlong form, surrogate,
// value above U+10FFFF, sequence cut short) becomes one U+FFFD per maximal bad subpart.
std::u32string decodeUtf8(std::string_view s);
// Encodes code points; surrogates and values above U+10FFFF are written as U+FFFD.
std::string encodeUtf8(std::u32string_view s);
// Number of code points, counting each ill-formed subpart as one, like decodeUtf8.
size_t codePointCount(std::string_view s);
// The first `codePoints` code points of `s` as its original bytes (the whole string when it
// is shorter). Never cuts a character in half.
std::string utf8Prefix(std::string_view s, size_t codePoints);

// Splits on every occurrence of `sep` (any length, e.g. "；"), keeping empty parts: "a;;b" ->
// {"a", "", "b"}, "" -> {""}. An empty separator gives {s}.
std::vector<std::string> split(std::string_view s, std::string_view sep);
// Splits on any of several separators. At each position the first listed separator that
// matches wins; empty separators are ignored.
std::vector<std::string> splitAny(std::string_view s, std::initializer_list<std::string_view> seps);
std::string join(const std::vector<std::string>& parts, std::string_view sep);

// Removes leading and trailing white space: ASCII space, tab, newline, CR, VT, FF, and the
// Unicode spaces such as the full-width space U+3000 and the no-break space U+00A0.
std::string trim(std::string_view s);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
// Replaces every non-overlapping occurrence, left to right. An empty `from` changes nothing.
std::string replaceAll(std::string s, std::string_view from, std::string_view to);

// Rich-text colour markup as written in the game's texts.
// A run of text and the colour it is drawn in (0xRRGGBBAA). `colored` tells whether a colour
// tag applies or the caller's default does.
struct ColorSpan {
  std::string text;
  uint32_t rgba = 0;
  bool colored = false;
};

// Parses "#rrggbb" (alpha ff), "#rrggbbaa" or a basic colour name ("red", "white", ...) into
// 0xRRGGBBAA. Hex digits and names are case-insensitive.
std::optional<uint32_t> parseColor(std::string_view s);

// Splits text with <color=VALUE> ... </color> tags into spans. VALUE is anything parseColor
// takes, optionally in double quotes. Tags nest (the innermost colour wins); a tag that is not
// a well-formed colour tag, and a </color> with nothing open, stay in the text literally; a
// colour left open runs to the end. Adjacent spans of the same colour are merged and empty
// spans dropped.
std::vector<ColorSpan> parseColorTags(std::string_view s, uint32_t defaultRgba);
// The text with the colour tags that parseColorTags understands removed.
std::string stripColorTags(std::string_view s);

}  // namespace engine
