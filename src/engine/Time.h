#pragma once
// Game time: a fixed step in headless runs, the real frame time in a window.
#include <cstdint>

namespace engine {

struct Clock {
  uint64_t frame = 0;  // frames begun so far; the first frame is 1
  double time = 0;     // seconds of game time at the start of this frame
  float delta = 0;     // seconds since the previous frame
};

class Time {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;
  static float deltaTime();
  static double time();
  static uint64_t frameCount();
};

}  // namespace engine
