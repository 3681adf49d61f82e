#pragma once
// Breaking text into lines with the current metrics. Text, TextMesh and the renderer share it,
// so a line is drawn exactly as wide as it was measured.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// A run of one colour within a line.
struct TextRun {
  std::string text;      // UTF-8, without colour tags
  uint32_t rgba = 0;     // 0xRRGGBBAA: the tag's colour, or the default passed to layoutLines
  bool colored = false;  // a colour tag applies
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
};

// Lines of `text` at `fontSize`. With `wrap` and a positive `maxWidth` a line breaks before the
// code point that would make it wider (between any two characters, as Chinese allows, except
// that a wrapped line never begins with a closing mark such as "。" or "」" nor ends with an
// opening one such as "「": the character before comes down with it, or a closing mark after a
// line's only character hangs past the edge; a line always holds at least one). '\n' always breaks and '\r' is ignored. With `richText`
// colour tags become runs; otherwise tags are plain text. Empty text has no lines.
std::vector<TextLine> layoutLines(std::string_view text, int fontSize, float maxWidth, bool wrap,
                                  bool richText, uint32_t defaultRgba = 0xFFFFFFFF);

// Widest line.
float maxLineWidth(const std::vector<TextLine>& lines);

}  // namespace engine::ui
