#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace engine {

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
// A positive angle turns +x towards +y: counter-clockwise in a y-up world, clockwise on screen.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vector2 apply(Vector2 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }
  // Vectors ignore the translation.
  constexpr Vector2 applyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  // (this * o) applies o first.
  constexpr Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr float determinant() const { return a * d - b * c; }
  Affine2D inverse() const {
    float det = determinant();
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }

  static constexpr Affine2D translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2D scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine2D rotate(float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Places a local rect so that `pivot` (local coordinates) lands on `position`, turned and
  // scaled about that point.
  static Affine2D aboutPivot(Vector2 position, float degrees, Vector2 scaleBy, Vector2 pivot) {
    return translate(position) * rotate(degrees) * scale(scaleBy) * translate({-pivot.x, -pivot.y});
  }
};

// The axis-aligned bounds of a rect after the transform.
inline Rect transformedBounds(const Affine2D& m, const Rect& l) {
  const Vector2 c[4] = {m.apply({l.x, l.y}), m.apply({l.x + l.width, l.y}),
                        m.apply({l.x, l.y + l.height}), m.apply({l.x + l.width, l.y + l.height})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
