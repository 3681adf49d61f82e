#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/Text.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

namespace {
// Float sums of advances land a hair above round widths; do not break for that.
constexpr float kFit = 0.01f;

void appendCodePoint(std::string& out, char32_t cp) {
  out += encodeUtf8(std::u32string_view(&cp, 1));
}
}  // namespace

std::vector<TextLine> layoutLines(std::string_view text, int fontSize, float maxWidth, bool wrap,
                                  bool richText, uint32_t defaultRgba) {
  std::vector<TextLine> lines;
  if (text.empty()) return lines;
  std::vector<ColorSpan> spans;
  if (richText) {
    spans = parseColorTags(text, defaultRgba);
  } else {
    spans.push_back({std::string(text), defaultRgba, false});
  }
  const TextMetrics& m = TextMetrics::current();
  const bool breaks = wrap && maxWidth > 0;
  lines.emplace_back();
  auto runFor = [&](const ColorSpan& s) -> TextRun& {
    TextLine& line = lines.back();
    if (line.runs.empty() || line.runs.back().rgba != s.rgba ||
        line.runs.back().colored != s.colored)
      line.runs.push_back({{}, s.rgba, s.colored, 0});
    return line.runs.back();
  };
  for (const ColorSpan& s : spans) {
    for (char32_t cp : decodeUtf8(s.text)) {
      if (cp == U'\r') continue;
      if (cp == U'\n') {
        lines.emplace_back();
        continue;
      }
      const float adv = m.advance(cp, fontSize);
      if (breaks && !lines.back().runs.empty() && lines.back().width + adv > maxWidth + kFit)
        lines.emplace_back();
      TextRun& run = runFor(s);
      appendCodePoint(run.text, cp);
      run.width += adv;
      lines.back().width += adv;
    }
  }
  return lines;
}

float maxLineWidth(const std::vector<TextLine>& lines) {
  float w = 0;
  for (const TextLine& l : lines) w = std::max(w, l.width);
  return w;
}

}  // namespace engine::ui
