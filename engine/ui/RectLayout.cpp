/*
 * Computes where UI objects sit by walking from an object up to its root canvas and placing each
 * rect inside its parent's on the way back. placementOf() starts the walk, placeRoot() supplies
 * the canvas rect and placeChild() adds one level, multiplying transforms along the chain.
 * screenBounds() and rectSize() reduce such a placement to screen pixels or a size.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectPlacement placeRoot(Vector2 size) {
  return {Affine2D::translate(size * 0.5f), {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}};
}

RectPlacement placeChild(const Transform& child, const RectPlacement& parent) {
  const RectData& r = child.rect;
  const Rect& p = parent.local;
  // With a parent rect from x -100 to 100, anchors 0 and 1 and a size delta of -20, the span is
  // 200 and the width 180; a pivot of 0.5 then gives a local x of -90.
  Vector2 aMin{p.x + r.anchorMin.x * p.width, p.y + r.anchorMin.y * p.height};
  Vector2 aMax{p.x + r.anchorMax.x * p.width, p.y + r.anchorMax.y * p.height};
  Vector2 size = (aMax - aMin) + r.sizeDelta;
  Vector2 reference{lerp(aMin.x, aMax.x, r.pivot.x), lerp(aMin.y, aMax.y, r.pivot.y)};
  Vector2 at = reference + r.anchoredPosition + child.localPosition.xy();
  RectPlacement out;
  out.toCanvas = parent.toCanvas * Affine2D::translate(at) * Affine2D::rotate(child.localEulerZ) *
                 Affine2D::scale({child.localScale.x, child.localScale.y});
  out.local = {-r.pivot.x * size.x, -r.pivot.y * size.y, size.x, size.y};
  return out;
}

namespace {

// Writes its outputs only on success; an inactive root canvas ends the walk with false.
bool placeRecursive(const Transform& t, RectPlacement& out, Canvas** canvas) {
  if (auto* c = t.gameObject().getComponent<Canvas>(); c != nullptr && c->isRootCanvas()) {
    if (!c->isActiveAndEnabled()) return false;
    out = placeRoot(c->canvasSize());
    if (canvas != nullptr) *canvas = c;
    return true;
  }
  if (t.parent() == nullptr) return false;
  RectPlacement parent;
  if (!placeRecursive(*t.parent(), parent, canvas)) return false;
  out = placeChild(t, parent);
  return true;
}

}  // namespace

bool placementOf(const Transform& object, RectPlacement& out, Canvas** canvas) {
  return placeRecursive(object, out, canvas);
}

Rect screenBounds(const RectPlacement& placement, const Affine2D& canvasToScreen) {
  return transformedBounds(canvasToScreen * placement.toCanvas, placement.local);
}

Rect intersect(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  // Rects that merely touch at an edge count as not overlapping.
  if (right <= left || bottom <= top) return {a.x, a.y, 0, 0};
  return {left, top, right - left, bottom - top};
}

Vector2 rectSize(const Transform& object) {
  RectPlacement p;
  if (!placementOf(object, p)) return object.rect.sizeDelta;
  return {p.local.width, p.local.height};
}

}  // namespace engine
