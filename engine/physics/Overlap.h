#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

// True when two shapes of the same dimension touch or overlap; 2D shapes ignore z.
bool shapesOverlap(const ColliderShape& a, const ColliderShape& b);

// True when the shape covers the world point seen along the z axis.
bool shapeContains(const ColliderShape& shape, Vector2 point);

}  // namespace engine
