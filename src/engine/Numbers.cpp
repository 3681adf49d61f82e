#include "engine/Numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Text.h"

namespace engine {

namespace {

// Powers of ten up to 1e15 are exact doubles.
constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Rounds to an integer, ties to even, without depending on the FPU rounding mode.
double roundToEvenInteger(double x) {
  double r = std::round(x);  // ties away from zero
  if (std::fabs(r - x) == 0.5) r = 2.0 * std::round(x / 2.0);
  return r;
}

// Expands the digits of a scientific form "[-]d[.ddd]e[+-]xx" into positional notation.
std::string toPositional(std::string_view sci) {
  std::string out;
  size_t i = 0;
  if (sci[i] == '-') {
    out += '-';
    ++i;
  }
  const size_t e = sci.find('e');
  std::string digits;
  for (size_t k = i; k < e; ++k) {
    if (sci[k] != '.') digits += sci[k];
  }
  const int exp = std::atoi(std::string(sci.substr(e + 1)).c_str());
  const int point = exp + 1;  // digits before the decimal point
  const int n = static_cast<int>(digits.size());
  if (point <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-point), '0');
    out += digits;
  } else if (point >= n) {
    out += digits;
    out.append(static_cast<size_t>(point - n), '0');
  } else {
    out.append(digits, 0, static_cast<size_t>(point));
    out += '.';
    out.append(digits, static_cast<size_t>(point));
  }
  return out;
}

template <class F>
std::string shortestImpl(F v) {
  if (v == 0) return "0";  // also negative zero
  char buf[64];
  if (!std::isfinite(v)) {
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
  }
  // Scientific form gives the shortest round-trip digits and the decimal exponent.
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<size_t>(r.ptr - buf));
  const int exp = std::atoi(std::string(sci.substr(sci.find('e') + 1)).c_str());
  if (exp >= -5 && exp <= 14) return toPositional(sci);
  r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

double roundHalfEven(double v, int decimals) {
  if (decimals < 0 || decimals > 15) {
    Log::warning("roundHalfEven: " + std::to_string(decimals) +
                 " decimals is outside 0..15; clamped");
    decimals = decimals < 0 ? 0 : 15;
  }
  if (!(std::fabs(v) < 1e16)) return v;  // no fraction left to round; NaN passes too
  if (decimals == 0) return roundToEvenInteger(v);
  const double p = kPow10[decimals];
  return roundToEvenInteger(v * p) / p;
}

float roundHalfEven(float v, int decimals) {
  return static_cast<float>(roundHalfEven(static_cast<double>(v), decimals));
}

std::string shortest(float v) { return shortestImpl(v); }
std::string shortest(double v) { return shortestImpl(v); }

int truncToInt(float v) {
  if (std::isnan(v)) return 0;
  // 2^31 is exact in float; INT_MAX is not.
  if (v >= 2147483648.0f) return INT_MAX;
  if (v <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(v);
}

int truncToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0) return INT_MAX;
  if (v <= -2147483649.0) return INT_MIN;
  return static_cast<int>(v);
}

int saturatingAdd(int a, int b) {
  int r = 0;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? INT_MAX : INT_MIN;
}

int saturatingMul(int a, int b) {
  int r = 0;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) != (b < 0) ? INT_MIN : INT_MAX;
}

namespace {

template <class N>
std::optional<N> parseIn(std::string_view text, N min, N max) {
  const std::string s = trim(text);
  N v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  // NaN fails both comparisons and so is refused here too.
  if (!(v >= min && v <= max)) return std::nullopt;
  return v;
}

}  // namespace

std::optional<float> parseFloatIn(std::string_view text, float min, float max) {
  return parseIn(text, min, max);
}

std::optional<int> parseIntIn(std::string_view text, int min, int max) {
  return parseIn(text, min, max);
}

}  // namespace engine
