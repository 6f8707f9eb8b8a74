#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Affine2D.h"

namespace engine {

class Canvas;

// Where a UI object sits: `local` is its rect in its own pivot space (canvas units, y up, the
// pivot at the origin); `toCanvas` takes that space to the root canvas (origin bottom-left).
struct RectPlacement {
  Affine2D toCanvas;
  Rect local;
};

// The root of a canvas of `size` canvas units.
RectPlacement placeRoot(Vector2 size);

// Places `child` in its parent's rect: anchors span part of the parent, the size delta adds to
// that span, the pivot lands at the anchors' reference point plus the anchored position (plus
// localPosition, which tweens of the local position move); then its rotation and scale apply.
RectPlacement placeChild(const Transform& child, const RectPlacement& parent);

// Walks up to the root canvas. False when no active canvas holds the object.
bool placementOf(const Transform& object, RectPlacement& out, Canvas** canvas = nullptr);

// Screen pixels (y down) of a placed rect, axis-aligned around its corners.
Rect screenBounds(const RectPlacement& placement, const Affine2D& canvasToScreen);

// The part of `a` inside `b`; zero-sized (at a's corner) when they do not overlap.
Rect intersect(const Rect& a, const Rect& b);

// The object's size in canvas units (its parent chain decides stretched sizes); the size delta
// when it is under no canvas.
Vector2 rectSize(const Transform& object);

}  // namespace engine
