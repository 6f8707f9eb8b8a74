#pragma once

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"

namespace engine {

// An orthographic camera: `orthographicSize` is half the visible height in world units, the
// view is centred on `position`. World y points up, screen y points down.
class Camera2D {
 public:
  Vector2 position;
  float orthographicSize = 5.0f;

  // The pixel rect the camera draws into.
  void setViewport(Rect pixels) { viewport_ = pixels; }
  Rect viewport() const { return viewport_; }
  // Width over height; the viewport's unless set (0 returns to the viewport's).
  float aspect() const;
  void setAspect(float aspect) { aspect_ = aspect; }

  Vector2 worldToScreen(Vector2 world) const;
  Vector2 screenToWorld(Vector2 screen) const;
  Affine2D worldToScreenMatrix() const;
  // The visible world area; x, y is its bottom-left corner.
  Rect visibleWorldRect() const;

 private:
  Vector2 pixelsPerUnit() const;

  Rect viewport_{0, 0, 540, 960};
  float aspect_ = 0;
};

}  // namespace engine
