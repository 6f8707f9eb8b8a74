#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace testsupport {

// An object by path, inactive ones too: the root by name, then the children below it by path.
inline engine::GameObject* findObject(engine::World& world, const std::string& path) {
  const size_t slash = path.find('/');
  engine::GameObject* found = world.find(path.substr(0, slash));
  if (found != nullptr && slash != std::string::npos) {
    engine::Transform* child = found->transform().find(path.substr(slash + 1));
    found = child ? &child->gameObject() : nullptr;
  }
  return found;
}

// Taps the middle of a UI object as a player would, in the next frame; false when the object
// is not found or not on an active canvas.
inline bool tapUi(engine::World& world, engine::GameObject& object) {
  engine::RectPlacement placement;
  engine::Canvas* canvas = nullptr;
  if (!engine::placementOf(object.transform(), placement, &canvas) || canvas == nullptr)
    return false;
  const engine::Rect box = engine::screenBounds(placement, canvas->canvasToScreen());
  engine::ScriptedInput::of(world).tap(world.time().frameCount + 1, box.center());
  return true;
}

inline bool tapUi(engine::World& world, const std::string& path) {
  engine::GameObject* object = world.find(path);
  return object != nullptr && tapUi(world, *object);
}

}  // namespace testsupport
