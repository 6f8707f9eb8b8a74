/*
 * Provides plain value types for vectors, colours and rectangles, with scalar helpers that turn
 * doubles into bounded ints and blend or clamp floats. The types guard no invariant: their members
 * are public, and the arithmetic returns new values, save for += and -= on Vector3. Equality
 * compares the components exactly, so two results that differ by a rounding error are unequal.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vector2 fits where a Vector3 is expected, with z 0; the way back drops z and
  // has to be asked for with xy().
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: mirrors engine conversions
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 xy() const { return {x, y}; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
};

inline Vector3 scaleComponents(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // Maps 0..255 onto 0..1 with both ends exact: 255 gives 1, and 128 about 0.502.
  static constexpr Color fromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
};

// Parses "#RRGGBB" or "#RRGGBBAA" (the leading # optional); false on anything else.
bool parseHtmlColor(const char* text, Color& out);

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  // All four edges count as inside, so a point on the border shared by two touching rectangles
  // lies in both. A negative width or height contains nothing.
  constexpr bool contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool operator==(const Rect&) const = default;
};

// A number from a file or the network as an int: truncated toward zero (or rounded to nearest)
// and clamped to [lo, hi]; NaN reads as `nanValue`. Clamped first: converting a float outside
// the int range is undefined.
inline int clampedInt(double value, int lo = std::numeric_limits<int>::min(),
                      int hi = std::numeric_limits<int>::max(), int nanValue = 0) {
  // NaN compares false with everything and would slip past both checks into the cast. After them
  // the value lies strictly between lo and hi: 2.9 gives 2 and -2.9 gives -2, while 1e12 has
  // already returned hi.
  if (std::isnan(value)) return nanValue;
  if (value <= lo) return lo;
  if (value >= hi) return hi;
  return static_cast<int>(value);
}
inline int roundedInt(double value, int lo = std::numeric_limits<int>::min(),
                      int hi = std::numeric_limits<int>::max(), int nanValue = 0) {
  // std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
  return clampedInt(std::isnan(value) ? value : std::round(value), lo, hi, nanValue);
}

// `t` is not clamped: lerp(2, 6, 0.25) is 3, while a `t` of 1.5 runs past `b` to 8.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace engine
