#pragma once
// A window of the desk computer's program area that animates itself: it scales in whenever it
// becomes active, and closing it scales it out and removes it just before the scale ends.
#include "engine/Component.h"
#include "engine/Sequence.h"

namespace game {

class ProgramWindow : public engine::Component {
 public:
  static constexpr float ScaleSeconds = 0.2f;
  static constexpr float DestroyAfter = 0.18f;

  // Click sound, the scale out, the window gone 0.18 s later.
  void Close();
  void onEnable() override;

 private:
  engine::SequenceHandle scaling_;  // in or out, never both at once
};

}  // namespace game
