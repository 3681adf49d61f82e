#include "engine/Random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace engine {

namespace {

struct RandomState {
  uint64_t seed;
  std::mt19937_64 engine;
  RandomState() {
    seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    engine.seed(seed);
  }
};

RandomState& state() {
  static RandomState s;
  return s;
}

// The top 24 bits: exactly as many as a float's significand holds.
uint32_t bits24() { return static_cast<uint32_t>(state().engine() >> 40); }

}  // namespace

void Random::seed(uint64_t seed) {
  RandomState& s = state();
  s.seed = seed;
  s.engine.seed(seed);
}

uint64_t Random::currentSeed() { return state().seed; }

uint64_t Random::bits() { return state().engine(); }

float Random::value() { return static_cast<float>(bits24()) * (1.0f / 16777216.0f); }

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) -
                                              static_cast<int64_t>(minInclusive));
  // Rejection keeps every value equally likely; the largest multiple of span below 2^64 is
  // the limit, so at most one draw in 2^32 is thrown away.
  const uint64_t limit = UINT64_MAX - (UINT64_MAX % span + 1) % span;
  uint64_t r;
  do {
    r = state().engine();
  } while (r > limit);
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(r % span));
}

float Random::range(float minInclusive, float maxInclusive) {
  if (!std::isfinite(minInclusive) || !std::isfinite(maxInclusive)) {
    bits24();  // still advance, so the sequence does not depend on the bounds
    return minInclusive;
  }
  // t covers [0, 1] with both ends reachable.
  const float t = static_cast<float>(bits24()) / 16777215.0f;
  const float v = minInclusive + (maxInclusive - minInclusive) * t;
  const float lo = std::fmin(minInclusive, maxInclusive);
  const float hi = std::fmax(minInclusive, maxInclusive);
  return std::fmin(std::fmax(v, lo), hi);  // rounding must not step outside the bounds
}

}  // namespace engine
