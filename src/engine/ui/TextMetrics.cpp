#include "engine/ui/TextMetrics.h"

#include "engine/Text.h"
#include "engine/ui/FixedWidthMetrics.h"

namespace engine::ui {

namespace {
const FixedWidthMetrics g_fixed;
const TextMetrics* g_current = nullptr;
uint64_t g_generation = 1;
}  // namespace

float TextMetrics::measure(std::string_view utf8, int fontSize) const {
  float w = 0;
  for (char32_t cp : decodeUtf8(utf8)) w += advance(cp, fontSize);
  return w;
}

const TextMetrics& TextMetrics::current() { return g_current ? *g_current : g_fixed; }

void TextMetrics::setCurrent(const TextMetrics* metrics) {
  if (metrics == g_current) return;
  g_current = metrics;
  ++g_generation;
}

uint64_t TextMetrics::generation() { return g_generation; }

bool FixedWidthMetrics::isFullWidth(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) ||  // Hangul leading consonants
         (cp >= 0x2E80 && cp <= 0x303E) ||  // CJK radicals, symbols and punctuation
         (cp >= 0x3041 && cp <= 0x33FF) ||  // kana, bopomofo, CJK compatibility
         (cp >= 0x3400 && cp <= 0x4DBF) ||  // CJK extension A
         (cp >= 0x4E00 && cp <= 0x9FFF) ||  // CJK unified ideographs
         (cp >= 0xA000 && cp <= 0xA4CF) ||  // Yi
         (cp >= 0xAC00 && cp <= 0xD7A3) ||  // Hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) ||  // CJK compatibility ideographs
         (cp >= 0xFE30 && cp <= 0xFE4F) ||  // CJK compatibility forms
         (cp >= 0xFF00 && cp <= 0xFF60) ||  // full-width forms
         (cp >= 0xFFE0 && cp <= 0xFFE6) ||  // full-width signs
         (cp >= 0x20000 && cp <= 0x3FFFD);  // CJK extensions B and beyond
}

float FixedWidthMetrics::advance(char32_t cp, int fontSize) const {
  if (cp < 0x20 || cp == 0x7F) return 0;  // control characters take no room
  return isFullWidth(cp) ? static_cast<float>(fontSize) : fontSize * 0.5f;
}

}  // namespace engine::ui
