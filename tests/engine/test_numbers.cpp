/*
 * Checks the numeric helpers where rounding, text conversion and integer limits are delicate, then
 * the shared random generator for repeatability, bounds and spread. Many of the number tests walk
 * a table of inputs and compare the results exactly. The random tests all draw from the one
 * generator behind Random's static calls, so each seeds it first, and from then on the order of
 * the draws decides the values.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <set>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Random.h"

using namespace engine;

namespace {

struct RoundCase {
  double value;
  int decimals;
  double expected;
};

TEST(NumbersTest, RoundHalfEvenDouble) {
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. With decimals, the scaled value
  // decides: 2.675 is stored slightly low, but times 100 it becomes exactly 267.5, a tie that goes
  // to 268 and so 2.68.
  const RoundCase cases[] = {
      {2.5, 0, 2.0},
      {3.5, 0, 4.0},
      {-2.5, 0, -2.0},
      {-3.5, 0, -4.0},
      {0.5, 0, 0.0},
      {1.5, 0, 2.0},
      {2.4999, 0, 2.0},
      {2.5001, 0, 3.0},
      {0.125, 2, 0.12},
      {0.375, 2, 0.38},
      {-0.125, 2, -0.12},
      {1.005, 2, 1.0},
      {2.675, 2, 2.68},
      {1.115, 2, 1.12},
      {123.456, 1, 123.5},
      {52.45, 1, 52.4},  // stored as 52.4500000000000028 but scaled to exactly 524.5
      {7.0, 3, 7.0},
      {1e16 + 2, 2, 1e16 + 2},
      {4503599627370497.0, 0, 4503599627370497.0},  // 2^52 + 1: already an integer
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(roundHalfEven(c.value, c.decimals), c.expected)
        << c.value << " to " << c.decimals << " decimals";
  }
  // Plain equality treats -0.0 and 0.0 as the same, so the sign bit has to be tested separately.
  EXPECT_TRUE(std::signbit(roundHalfEven(-0.4)));  // sign of zero kept
  EXPECT_TRUE(std::isnan(roundHalfEven(std::nan(""), 2)));
  EXPECT_EQ(roundHalfEven(-INFINITY, 2), -INFINITY);
}

TEST(NumbersTest, RoundHalfEvenClampsDecimalsWithAWarning) {
  Log::startCapture();
  // Decimals are limited to 0 through 15: 20 acts like 15, and -3 below acts like 0, so 2.5
  // becomes 2.
  EXPECT_EQ(roundHalfEven(1.23456789012345678, 20), roundHalfEven(1.23456789012345678, 15));
  EXPECT_EQ(roundHalfEven(2.5, -3), 2.0);
  EXPECT_TRUE(Log::contains("decimals", LogLevel::Warning));
  Log::stopCapture();
}

TEST(NumbersTest, RoundHalfEvenFloatRoundsTheWidenedValue) {
  EXPECT_EQ(roundHalfEven(2.5f), 2.0f);
  EXPECT_EQ(roundHalfEven(0.125f, 2), 0.12f);
  // 0.35f is 0.3499999940...; scaled in float it would become exactly 3.5 and round to 0.4.
  EXPECT_EQ(roundHalfEven(0.35f, 1), 0.3f);
  EXPECT_EQ(roundHalfEven(0.025f, 2), 0.03f);  // 0.0250000004 is above the midpoint
  // Unlike the values above, -1.75 is exact in binary, so this is a true tie: -17.5 goes to the
  // even -18.
  EXPECT_EQ(roundHalfEven(-1.75f, 1), -1.8f);
}

TEST(NumbersTest, ShortestFloat) {
  // Plain notation still holds at 1e14 and 1e-5, while 1e15 and 1e-6 take an exponent. Negative
  // zero loses its sign.
  const std::pair<float, const char*> cases[] = {
      {5.0f, "5"},
      {2.5f, "2.5"},
      {52.5f, "52.5"},
      {-0.1f, "-0.1"},
      {0.3f, "0.3"},
      {0.1f + 0.2f, "0.3"},  // the same float as 0.3f
      {1.0f / 3.0f, "0.33333334"},
      {100.0f, "100"},
      {1e6f, "1000000"},
      {123456792.0f, "123456790"},  // shortest digits, not the exact binary value
      {1e14f, "100000000000000"},
      {1e-5f, "0.00001"},
      {0.000123f, "0.000123"},
      {1e15f, "1e+15"},
      {1e-6f, "1e-06"},
      {3.4028235e38f, "3.4028235e+38"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {INFINITY, "inf"},
      {-INFINITY, "-inf"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(shortest(v), text) << "for " << text;
  EXPECT_EQ(shortest(std::numeric_limits<float>::quiet_NaN()), "nan");
}

TEST(NumbersTest, ShortestDouble) {
  // As doubles, 0.1 + 0.2 and 0.3 are different values and need different text. The last row shows
  // why floats need their own overload: once widened, 0.3f no longer prints as 0.3.
  const std::pair<double, const char*> cases[] = {
      {0.3, "0.3"},
      {0.1 + 0.2, "0.30000000000000004"},
      {2.5, "2.5"},
      {-1234.5, "-1234.5"},
      {1e14, "100000000000000"},
      {1e-5, "0.00001"},
      {1e21, "1e+21"},
      {5e-324, "5e-324"},
      {-0.0, "0"},
      {double(0.3f), "0.30000001192092896"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(shortest(v), text) << "for " << text;
}

// Whatever the magnitude, the text must read back as the identical value.
TEST(NumbersTest, ShortestRoundTripsBitExactly) {
  std::mt19937 gen(7);
  for (int i = 0; i < 20000; ++i) {
    // Random bit patterns spread the samples over all float exponents, which a uniform range of
    // values would not. NaN must be skipped because it never equals itself.
    uint32_t bits = static_cast<uint32_t>(gen());
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (!std::isfinite(f) || f == 0) continue;
    const std::string text = shortest(f);
    float back = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(r.ec, std::errc()) << text;
    // from_chars stops without an error at the first character it can't use, so the end pointer
    // shows that the whole text was read.
    ASSERT_EQ(r.ptr, text.data() + text.size()) << text;
    ASSERT_EQ(back, f) << text;

    // The factor fills digits beyond float precision, so the double overload is tried on values a
    // float can't hold.
    const double d = static_cast<double>(f) * 1.0000001;
    const std::string dtext = shortest(d);
    double dback = 0;
    std::from_chars(dtext.data(), dtext.data() + dtext.size(), dback);
    ASSERT_EQ(dback, d) << dtext;
  }
}

TEST(NumbersTest, TruncToIntIsDefinedEverywhere) {
  // Fractions are dropped towards zero. Casting an out-of-range float to int is undefined in C++,
  // so values from 2^31 upwards must give INT_MAX, and those below -2^31 INT_MIN.
  const std::pair<float, int> cases[] = {
      {2.9f, 2},
      {-2.9f, -2},
      {0.99f, 0},
      {-0.0f, 0},
      {2147483520.0f, 2147483520},  // the largest float below 2^31
      {2147483648.0f, INT_MAX},
      {3e9f, INT_MAX},
      {-2147483648.0f, INT_MIN},
      {-1e20f, INT_MIN},
      {INFINITY, INT_MAX},
      {-INFINITY, INT_MIN},
  };
  for (const auto& [v, expected] : cases) EXPECT_EQ(truncToInt(v), expected) << v;
  EXPECT_EQ(truncToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(NumbersTest, CheckedConversionsAndSumsSaturate) {
  EXPECT_EQ(truncToInt(2.9), 2);
  // This lies below INT_MIN but truncates to exactly INT_MIN, so it is still in range; the next
  // value is the first whole number that needs clamping.
  EXPECT_EQ(truncToInt(-2147483648.9), INT_MIN);
  EXPECT_EQ(truncToInt(-2147483649.0), INT_MIN);
  // 2^32 has 32 zero low bits, so a conversion that wrapped would give 0 here.
  EXPECT_EQ(truncToInt(4294967296.0), INT_MAX);
  EXPECT_EQ(truncToInt(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(saturatingAdd(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(saturatingAdd(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(saturatingAdd(-5, 3), -2);
  EXPECT_EQ(saturatingMul(2, INT_MAX), INT_MAX);
  EXPECT_EQ(saturatingMul(-2, INT_MAX), INT_MIN);
  EXPECT_EQ(saturatingMul(-3, -4), 12);
}

TEST(NumbersTest, AuthoredNumbersAreReadWholeAndWithinTheirRange) {
  // Surrounding spaces are accepted, but trailing characters, a leading plus, empty text and
  // non-finite words are not. 3.4e38 fits in a float and fails only on the range, whereas 1e39 is
  // too large for the type itself.
  const std::pair<const char*, std::optional<float>> floats[] = {
      {"2.5", 2.5f},
      {" -1e3 ", -1000.0f},
      {"1e6", 1e6f},
      {"1000001", std::nullopt},
      {"3.4e38", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e39", std::nullopt},
      {"2x", std::nullopt},
      {"", std::nullopt},
      {"+1", std::nullopt},
  };
  for (const auto& [text, want] : floats)
    EXPECT_EQ(parseFloatIn(text, -kContentLimit, kContentLimit), want) << text;
  EXPECT_EQ(parseIntIn("42", 0, 100), 42);
  EXPECT_EQ(parseIntIn("101", 0, 100), std::nullopt);
  EXPECT_EQ(parseIntIn("-2147483648", INT_MIN, INT_MAX), INT_MIN);
  // A number too big for int is refused, not clamped as truncToInt would do.
  EXPECT_EQ(parseIntIn("99999999999", INT_MIN, INT_MAX), std::nullopt);
  EXPECT_EQ(parseIntIn("1.5", 0, 10), std::nullopt);
}

TEST(RandomTest, SeedReplaysTheSameMixedSequence) {
  // Mixing the three kinds of draw also checks that each one advances the generator identically on
  // replay.
  const auto draw = [] {
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(Random::value());
      out.push_back(Random::range(-5, 17));
      out.push_back(Random::range(0.5f, 2.0f));
    }
    return out;
  };
  Random::seed(2024);
  const std::vector<double> a = draw();
  Random::seed(99);
  const std::vector<double> b = draw();
  Random::seed(2024);
  EXPECT_EQ(Random::currentSeed(), 2024u);
  EXPECT_EQ(draw(), a);
  EXPECT_NE(a, b);
}

// Pinned outputs: if the conversion from raw bits ever changes, recorded runs stop replaying.
TEST(RandomTest, SequenceForAFixedSeedIsPinned) {
  Random::seed(12345);
  const float v0 = Random::value();
  const float v1 = Random::value();
  const int r0 = Random::range(0, 100);
  const int r1 = Random::range(-1000, 1000);
  const float f0 = Random::range(1.0f, 3.0f);

  // The same numbers rebuilt from the standard generator, whose output the C++ standard fixes.
  std::mt19937_64 eng(12345);
  // Shifting by 40 keeps the top 24 of 64 bits, and dividing by 2^24 gives a float from 0 up to
  // but not including 1. These lines must consume the engine in the same order as the draws above,
  // one output per draw.
  EXPECT_EQ(v0, static_cast<float>(eng() >> 40) / 16777216.0f);
  EXPECT_EQ(v1, static_cast<float>(eng() >> 40) / 16777216.0f);
  EXPECT_EQ(r0, static_cast<int>(eng() % 100));
  // The span is 2000, so the remainder 0 to 1999 maps to -1000 to 999 and the upper bound is never
  // returned.
  EXPECT_EQ(r1, -1000 + static_cast<int>(eng() % 2000));
  // The divisor here is 2^24 - 1, so the largest raw value gives exactly 1 and the upper bound 3.0
  // can be reached.
  EXPECT_EQ(f0, 1.0f + 2.0f * (static_cast<float>(eng() >> 40) / 16777215.0f));
}

TEST(RandomTest, ValueStaysInHalfOpenUnitInterval) {
  Random::seed(1);
  double sum = 0;
  for (int i = 0; i < 100000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    sum += v;
  }
  EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

TEST(RandomTest, IntRangeIsUniformAndHandlesEdges) {
  Random::seed(3);
  int counts[10] = {};
  for (int i = 0; i < 100000; ++i) {
    const int r = Random::range(10, 20);
    ASSERT_GE(r, 10);
    ASSERT_LT(r, 20);
    ++counts[r - 10];
  }
  // With 100000 draws over ten values, the standard deviation of a count is about 95, so 600
  // allows for more than six of them.
  for (int c : counts) EXPECT_NEAR(c, 10000, 600);

  // An empty or reversed integer range returns its first argument; a span of one can only give the
  // lower bound.
  EXPECT_EQ(Random::range(5, 5), 5);
  EXPECT_EQ(Random::range(5, -3), 5);
  EXPECT_EQ(Random::range(-7, -6), -7);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    const int r = Random::range(INT_MIN, INT_MAX);  // span 2^32 - 1 must not overflow
    ASSERT_LT(r, INT_MAX);
    seen.insert(r);
  }
  EXPECT_GT(seen.size(), 990u);
  bool sawNegative = false, sawPositive = false;
  // The conditional selects which of the two flags is assigned.
  for (int r : seen) (r < 0 ? sawNegative : sawPositive) = true;
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, FloatRangeIncludesBothBoundsInEitherOrder) {
  Random::seed(4);
  float lo = 10, hi = 0;
  for (int i = 0; i < 100000; ++i) {
    const float f = Random::range(2.0f, -1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 2.0f);
    lo = std::min(lo, f);
    hi = std::max(hi, f);
  }
  // Hitting an exact bound is too rare to demand, so the draws only have to come within 0.01 of
  // each end. That is 1/300 of the span, or about 333 hits expected per end.
  EXPECT_LT(lo, -0.99f);
  EXPECT_GT(hi, 1.99f);
  EXPECT_EQ(Random::range(1.5f, 1.5f), 1.5f);
  EXPECT_TRUE(std::isnan(Random::range(NAN, 1.0f)));  // the bound back, no crash
  EXPECT_EQ(Random::range(0.0f, INFINITY), 0.0f);
  const float wide = Random::range(-3e38f, 3e38f);  // the span overflows float
  // The span of 6e38 exceeds the largest float, about 3.4e38. A NaN result would fail both
  // comparisons, so this also rules that out.
  EXPECT_TRUE(wide >= -3e38f && wide <= 3e38f);
}

}  // namespace
