#pragma once
// The one random source of the game. Everything random goes through here so that a seed
// replays a run exactly. Numbers are made from the generator's raw bits by our own arithmetic
// (not std::uniform_*_distribution, whose results differ between standard libraries), so a
// seed gives the same sequence on every build.
#include <cstdint>

namespace engine {

class Random {
 public:
  // Restarts the sequence; the same seed always gives the same numbers afterwards.
  static void seed(uint64_t seed);
  // The seed in use: the last one given, or the one taken from the clock at start.
  static uint64_t currentSeed();

  // Uniform in [0, 1): a multiple of 2^-24, so never 1.
  static float value();
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int range(int minInclusive, int maxExclusive);
  // Uniform float between the two bounds, both included (either order); a bound that is not
  // finite gives minInclusive.
  static float range(float minInclusive, float maxInclusive);

  // The next raw 64 bits, for callers that build their own draws.
  static uint64_t bits();
};

}  // namespace engine
