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

// Marks that close what stands before them: a wrapped line never begins with one.
bool closesBefore(char32_t cp) {
  switch (cp) {
    case U'。':
    case U'．':
    case U'，':
    case U'、':
    case U'；':
    case U'：':
    case U'！':
    case U'？':
    case U'）':
    case U'］':
    case U'｝':
    case U'」':
    case U'』':
    case U'”':
    case U'’':
    case U'》':
    case U'〉':
    case U'】':
    case U'〕':
    case U'〗':
    case U'〙':
    case U'〛':
    case U'～':
    case U'｠':
    case U',':
    case U'.':
    case U';':
    case U':':
    case U'!':
    case U'?':
    case U')':
    case U']':
    case U'}':
    case U'%':
      return true;
    default:
      return false;
  }
}

// Marks that open what follows them: a wrapped line never ends with one.
bool opensAfter(char32_t cp) {
  switch (cp) {
    case U'（':
    case U'［':
    case U'｛':
    case U'「':
    case U'『':
    case U'“':
    case U'‘':
    case U'《':
    case U'〈':
    case U'【':
    case U'〔':
    case U'〖':
    case U'〘':
    case U'〚':
    case U'｟':
    case U'(':
    case U'[':
    case U'{':
      return true;
    default:
      return false;
  }
}

// A code point moved from the end of one line to the start of the next, with its colour.
struct Carried {
  char32_t cp;
  uint32_t rgba;
  bool colored;
  float advance;
};

// Start of the last UTF-8 sequence of a non-empty string.
size_t lastCodePointStart(const std::string& s) {
  size_t at = s.size() - 1;
  while (at > 0 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) --at;
  return at;
}

char32_t lastCodePoint(const TextLine& line) {
  const std::string& s = line.runs.back().text;
  const std::u32string cps = decodeUtf8(std::string_view(s).substr(lastCodePointStart(s)));
  return cps.empty() ? U'\0' : cps.front();
}

TextRun& runOf(TextLine& line, uint32_t rgba, bool colored) {
  if (line.runs.empty() || line.runs.back().rgba != rgba || line.runs.back().colored != colored)
    line.runs.push_back({{}, rgba, colored, 0});
  return line.runs.back();
}

void append(TextLine& line, char32_t cp, uint32_t rgba, bool colored, float advance) {
  TextRun& run = runOf(line, rgba, colored);
  appendCodePoint(run.text, cp);
  run.width += advance;
  line.width += advance;
}

Carried popLast(TextLine& line, const TextMetrics& m, int fontSize) {
  TextRun& run = line.runs.back();
  const char32_t cp = lastCodePoint(line);
  const Carried c{cp, run.rgba, run.colored, m.advance(cp, fontSize)};
  run.text.resize(lastCodePointStart(run.text));
  run.width -= c.advance;
  line.width -= c.advance;
  if (run.text.empty()) line.runs.pop_back();
  return c;
}

// Moves the characters `next` may not be parted from to a fresh line, as Chinese typesetting
// does: a closing mark takes the character before it down, and an opening mark at the end
// goes down with what it opens. When that would leave the line empty, a closing mark hangs
// past the edge instead and an opening one is parted after all.
void breakBefore(std::vector<TextLine>& lines, char32_t next, const TextMetrics& m, int fontSize,
                 std::vector<Carried>& carried) {
  carried.clear();
  TextLine& line = lines.back();
  const bool closing = closesBefore(next);
  if (closing) {
    do {
      carried.push_back(popLast(line, m, fontSize));
    } while (!line.runs.empty() && closesBefore(carried.back().cp));
  }
  while (!line.runs.empty() && opensAfter(lastCodePoint(line)))
    carried.push_back(popLast(line, m, fontSize));
  if (!carried.empty() && line.runs.empty()) {
    for (auto c = carried.rbegin(); c != carried.rend(); ++c)
      append(line, c->cp, c->rgba, c->colored, c->advance);
    if (closing) return;  // hangs
    carried.clear();
  }
  lines.emplace_back();
  for (auto c = carried.rbegin(); c != carried.rend(); ++c)
    append(lines.back(), c->cp, c->rgba, c->colored, c->advance);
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
  std::vector<Carried> carried;
  lines.emplace_back();
  for (const ColorSpan& s : spans) {
    for (char32_t cp : decodeUtf8(s.text)) {
      if (cp == U'\r') continue;
      if (cp == U'\n') {
        lines.emplace_back();
        continue;
      }
      const float adv = m.advance(cp, fontSize);
      if (breaks && !lines.back().runs.empty() && lines.back().width + adv > maxWidth + kFit)
        breakBefore(lines, cp, m, fontSize, carried);
      append(lines.back(), cp, s.rgba, s.colored, adv);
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
