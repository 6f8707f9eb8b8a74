#include "engine/ui/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/serialize/Fields.h"

namespace engine {

void SpriteRenderer::fields(Fields& f) {
  f("sprite", sprite)("color", color)("flipX", flipX)("flipY", flipY);
  f("sortingLayer", sortingLayer)("sortingOrder", sortingOrder);
}

Affine2D SpriteRenderer::worldMatrix() const {
  const Transform& t = transform();
  Vector3 s = t.lossyScale();
  return Affine2D::translate(t.position().xy()) * Affine2D::rotate(t.eulerZ()) *
         Affine2D::scale({s.x, s.y});
}

Rect SpriteRenderer::bounds() const {
  if (!sprite) return {};
  Rect l = sprite->localBounds();
  Affine2D m = worldMatrix();
  Vector2 c[4] = {m.apply({l.x, l.y}), m.apply({l.x + l.width, l.y}),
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
