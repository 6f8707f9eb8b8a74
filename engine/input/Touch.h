#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse, as finger 0) this frame. Positions are screen pixels, y down.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
  double timestamp = 0;   // real seconds of the last change
};

// SDL key codes; Escape doubles as the back key.
using KeyCode = int32_t;

}  // namespace engine
