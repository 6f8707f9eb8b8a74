/*
 * Finds the camera that shows a world and converts points between world and screen. Each
 * conversion builds a new Camera2D from the current position, size and screen, so nothing is
 * cached and a change takes effect at the next call.
 */
#include "engine/ui/Camera.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/screen/Screen.h"
#include "engine/serialize/Fields.h"

namespace engine {

void Camera::fields(Fields& f) {
  f("orthographicSize", orthographicSize)("backgroundColor", backgroundColor);
}

Camera* Camera::main(World& world) {
  Camera* first = nullptr;
  for (const auto& o : world.objects()) {
    if (o->isDestroyed() || !o->activeInHierarchy()) continue;
    auto* c = o->getComponent<Camera>();
    if (c == nullptr || !c->enabled()) continue;
    // A tagged camera ends the search wherever it stands in the list; the first untagged one is
    // only the fallback.
    if (o->tag == "MainCamera") return c;
    if (first == nullptr) first = c;
  }
  return first;
}

Camera2D Camera::camera2D(Vector2 screenPixels) const {
  Camera2D c;
  c.position = transform().position().xy();
  c.orthographicSize = orthographicSize;
  c.setViewport({0, 0, screenPixels.x, screenPixels.y});
  return c;
}

Vector2 Camera::worldToScreenPoint(Vector2 world) const {
  return camera2D(Screen::of(this->world()).size()).worldToScreen(world);
}

Vector2 Camera::screenToWorldPoint(Vector2 screen) const {
  return camera2D(Screen::of(world()).size()).screenToWorld(screen);
}

}  // namespace engine
