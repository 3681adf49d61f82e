#pragma once
// Number rounding and formatting with the exact behaviour the game's data and texts rely on.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The largest magnitude an authored coordinate, size, speed or point may have: far beyond any
// window or place, yet small enough that sums and products of a few of them stay finite and
// that their conversion to int cannot overflow.
inline constexpr float kContentLimit = 1e6f;

// Rounds to `decimals` places (0..15), ties to the even neighbour ("banker's rounding").
//
// Works like the common managed-runtime Math.Round(value, digits): the value is multiplied by
// 10^decimals in double precision, that product is rounded half-to-even, and the result is
// divided back. So the tie is judged on the scaled double, not on the decimal text a person
// typed: 2.5 -> 2, 3.5 -> 4, 0.125 -> 0.12 (0.125 is exact in binary), 1.005 -> 1 (stored as
// 1.00499..., scaled to 100.4999...), but 2.675 -> 2.68 and 1.115 -> 1.12 although both are
// stored slightly below the midpoint, because the scaled products round to exactly 267.5 and
// 111.5. Values of magnitude 1e16 or more, NaN and infinities come back unchanged.
// Decimals outside 0..15 are clamped with a warning.
double roundHalfEven(double v, int decimals = 0);
// The float form widens to double, rounds as above and narrows the result, which is what
// game code does when it passes a float to a double rounding function: 0.35f (stored as
// 0.349999994) gives 0.3f, where rounding in float arithmetic would give 0.4f.
float roundHalfEven(float v, int decimals = 0);

// The shortest decimal text that reads back as the same value: "5", "2.5", "52.5", "-0.1",
// "0.3" for 0.3f. Plain positional notation when the decimal exponent is -5..14 (so 1e6f is
// "1000000" and 1e-5f is "0.00001"); otherwise exponent form such as "1e+15" or "1e-06".
// Negative zero prints as "0"; NaN and infinities as "nan", "inf", "-inf".
std::string shortest(float v);
std::string shortest(double v);

// Truncates toward zero like a cast, but defined for every input: NaN gives 0 and values
// outside the int range saturate to INT_MIN / INT_MAX.
int truncToInt(float v);
int truncToInt(double v);

// a + b and a * b for ints, saturated at INT_MIN / INT_MAX instead of overflowing.
int saturatingAdd(int a, int b);
int saturatingMul(int a, int b);

// Reads a whole authored number: the entire text (surrounding spaces allowed) must be a decimal
// number within [min, max]; anything else, infinities and NaN included, gives nullopt.
std::optional<float> parseFloatIn(std::string_view text, float min, float max);
std::optional<int> parseIntIn(std::string_view text, int min, int max);

}  // namespace engine
