#pragma once
// Runs dots after a cover's caption while the cover shows: "在路上", "在路上。", "在路上。。",
// "在路上。。。", then the bare caption again, one step every `timer` seconds.
//
// The bare caption stays centred where its text is placed and the dots grow to its right, so
// the caption does not move while they run. A cover without a caption shows no dots.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class RollingText : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> text;  // the caption; the Text on this object by default
  std::string originText;                 // the caption without dots
  float timer = 0.2f;                     // seconds per step
  float time = 0;                         // accumulated since the last step
  int times = 3;                          // the most dots shown
  int Count = 0;                          // dots shown now

  // A new caption, shown bare.
  void SetRollingText(const std::string& caption);

  void awake() override;
  void update() override;

 private:
  // Aligns the text left and sets its pivot so that the bare caption is centred on the text's
  // anchored position, whatever the font measures.
  void PlaceCaption();
  std::string placed_;
  uint64_t placedMetrics_ = 0;  // 0: not placed yet (the generations start at 1)
  int placedFontSize_ = 0;
};

}  // namespace game
