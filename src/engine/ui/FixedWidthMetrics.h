#pragma once
// Font metrics without a font: CJK and full-width code points are fontSize wide, everything
// else half that, lines 1.2 fontSize apart. Deterministic, for headless runs and tests.
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

class FixedWidthMetrics : public TextMetrics {
 public:
  float lineHeight(int fontSize) const override { return fontSize * 1.2f; }
  float advance(char32_t cp, int fontSize) const override;
  static bool isFullWidth(char32_t cp);
};

}  // namespace engine::ui
