#pragma once
// How wide and tall text is. Layout, preferred sizes and the renderer all ask the current
// metrics, so what is measured is what is drawn. Headless runs use FixedWidthMetrics; the
// window front end plugs in the real font.
#include <cstdint>
#include <string_view>

namespace engine::ui {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Distance between baselines at line spacing 1.
  virtual float lineHeight(int fontSize) const = 0;
  virtual float advance(char32_t cp, int fontSize) const = 0;
  // Width of a UTF-8 run; the default sums the advances.
  virtual float measure(std::string_view utf8, int fontSize) const;

  // Never null: the fixed-width metrics unless something else was set.
  static const TextMetrics& current();
  // Null goes back to the fixed-width metrics. The caller keeps ownership and must reset it
  // before destroying the metrics.
  static void setCurrent(const TextMetrics* metrics);
  // Changes whenever the current metrics change, so cached layouts know to start over.
  static uint64_t generation();
};

}  // namespace engine::ui
