/*
 * Maps between world units and viewport pixels, with both directions built on pixelsPerUnit(). An
 * aspect that differs from the viewport's gives x and y different scales.
 */
#include "engine/render/Camera2D.h"

namespace engine {

float Camera2D::aspect() const {
  if (aspect_ > 0) return aspect_;
  return viewport_.height > 0 ? viewport_.width / viewport_.height : 1.0f;
}

Vector2 Camera2D::pixelsPerUnit() const {
  // A tiny floor keeps a zero or negative size from dividing by zero.
  float halfHeight = orthographicSize > 0 ? orthographicSize : 1e-6f;
  return {viewport_.width / (2 * halfHeight * aspect()), viewport_.height / (2 * halfHeight)};
}

Affine2D Camera2D::worldToScreenMatrix() const {
  Vector2 ppu = pixelsPerUnit();
  Vector2 centre = viewport_.center();
  // Read right to left: move the camera to the origin, scale with y flipped, move to the
  // viewport's centre. With the defaults, 96 pixels per unit, a point 5 units above the camera
  // lands at y = 480 - 480 = 0.
  return Affine2D::translate(centre) * Affine2D::scale({ppu.x, -ppu.y}) *
         Affine2D::translate({-position.x, -position.y});
}

Vector2 Camera2D::worldToScreen(Vector2 world) const { return worldToScreenMatrix().apply(world); }

Vector2 Camera2D::screenToWorld(Vector2 screen) const {
  Vector2 ppu = pixelsPerUnit();
  Vector2 centre = viewport_.center();
  return {position.x + (screen.x - centre.x) / ppu.x, position.y - (screen.y - centre.y) / ppu.y};
}

Rect Camera2D::visibleWorldRect() const {
  float halfHeight = orthographicSize;
  float halfWidth = halfHeight * aspect();
  return {position.x - halfWidth, position.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

}  // namespace engine
