/*
 * Plain value types with the arithmetic that positions, rectangles, colours and 2D transforms
 * need. Affine ties the geometry together: trs builds a map, operator* chains two, inverse undoes
 * one, and apply and mapRect carry points and rectangles through it. Nothing here keeps shared
 * state or needs a particular order of calls. The equality operators compare floats exactly,
 * without a tolerance.
 */
#pragma once
// Small value types for positions, sizes, colours and 2D transforms.
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr bool operator==(const Vec2&) const = default;
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
};

// Axis-aligned rectangle by its lower-left corner and size (y grows upwards).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  // Edges count as inside, unlike in overlaps: {0, 0, 10, 10} contains the point (10, 10) but does
  // not overlap {10, 0, 5, 5}, which only touches it.
  constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
  }
  constexpr bool overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr bool operator==(const Rect&) const = default;
};

// Colour with float channels 0..1, like the authored colours of the game.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // Red sits in the highest byte and alpha in the lowest, so 0xff0000ff is opaque red. toRgba
  // packs in the same order.
  static constexpr Color fromRgba(uint32_t rgba) {
    return {((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f,
            ((rgba >> 8) & 0xff) / 255.0f, (rgba & 0xff) / 255.0f};
  }
  constexpr uint32_t toRgba() const {
    auto c = [](float v) {
      // Clamping first keeps each channel within its own byte, so the shifts below cannot mix
      // channels. Adding 0.5 makes the cast round to nearest: 0.5 gives 127.5, then 128.
      return static_cast<uint32_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f);
    };
    return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
  }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (m * n).apply(p) matches m.apply(n.apply(p)) up to float rounding, so swapping the operands
  // generally changes the result.
  constexpr Affine operator*(const Affine& o) const {  // this after o
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine inverse() const {
    float det = a * d - b * c;
    // A map that flattens the plane, such as one with a zero scale, has no inverse. The result is
    // then all zeros and sends every point to (0, 0), which avoids dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone after the linear part is inverted, hence the negated product. With
    // a = d = 2 and tx = 10, the inverse has ia = 0.5 and tx = -5, so x = 3 maps to 16 and back to
    // 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Scales first, then rotates counter-clockwise (y up), then translates. With 90 degrees, scale
  // (2, 1) and no translation, (1, 0) lands at about (0, 2).
  static Affine trs(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  // The bounding box of a rectangle's four mapped corners.
  Rect mapRect(const Rect& r) const {
    Vec2 c[4] = {apply({r.x, r.y}), apply({r.x + r.w, r.y}), apply({r.x, r.y + r.h}),
                 apply({r.x + r.w, r.y + r.h})};
    // Starting from a real corner rather than zero keeps the origin out of the box. Taking minima
    // and maxima also keeps the size non-negative when the map mirrors.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& v : c) {
      x0 = v.x < x0 ? v.x : x0;
      x1 = v.x > x1 ? v.x : x1;
      y0 = v.y < y0 ? v.y : y0;
      y1 = v.y > y1 ? v.y : y1;
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // Scale factors along the axes (for sizes of drawn boxes).
  float scaleX() const { return std::sqrt(a * a + b * b); }
  // This is the length of the mapped y unit vector, so rotation does not affect it and a mirroring
  // scale loses its sign.
  float scaleY() const { return std::sqrt(c * c + d * d); }
};

// NaN fails both comparisons and comes back unchanged.
inline float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

}  // namespace engine
