#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;

// One pointer (a touch, or the mouse as touch 0) as seen by press, release and click handlers.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position;              // screen pixels
  Vector2 pressPosition;         // screen pixels where the press began
  Vector3 worldPosition;         // the position in world space, used for picking
  Ref<GameObject> pointerPress;  // the object the press began on
  Ref<Collider> collider;        // the collider picked for this event
  bool used = false;             // a handler may mark the event as consumed
};

}  // namespace engine
