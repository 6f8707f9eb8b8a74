#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything drawn below its object to the object's rect, and keeps pointers outside
// that rect from reaching what lies below; clips nested in clips show only their overlap.
// Scroll views put one on their viewport so rows scrolled out of it vanish at its edges.
class RectMask2D : public Component {};

}  // namespace engine
