#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera2D.h"

namespace engine {

// An orthographic camera looking at the world from its object's position.
class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the visible height in world units
  Color backgroundColor{0.1f, 0.1f, 0.14f, 1};

  void fields(Fields& f) override;

  // The one tagged "MainCamera", else the first active camera; null when there is none.
  static Camera* main(World& world);

  // The camera for a viewport of `screenPixels`.
  Camera2D camera2D(Vector2 screenPixels) const;
  // Both use the current screen size.
  Vector2 worldToScreenPoint(Vector2 world) const;
  Vector2 screenToWorldPoint(Vector2 screen) const;
};

}  // namespace engine
