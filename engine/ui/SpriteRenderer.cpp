/*
 * Places a sprite in the world and computes the box around it from the same matrix. The flip flags
 * enter neither result.
 */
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
  // The rightmost factor applies first: scale, then rotate, then move, so the position itself is
  // neither scaled nor turned.
  return Affine2D::translate(t.position().xy()) * Affine2D::rotate(t.eulerZ()) *
         Affine2D::scale({s.x, s.y});
}

Rect SpriteRenderer::bounds() const {
  if (!sprite) return {};
  return transformedBounds(worldMatrix(), sprite->localBounds());
}

}  // namespace engine
