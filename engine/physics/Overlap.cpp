/*
 * Tests world-space shapes against each other and against a point. Distances are compared per axis
 * or squared, so no square root is taken. The comparisons are inclusive: shapes that merely touch
 * count as overlapping.
 */
#include "engine/physics/Overlap.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Zero while p lies within the box on this axis, otherwise the gap to the nearer face: with center
// 0 and half 2, p = 5 gives 3 and p = -1 gives 0.
float axisDistance(float p, float center, float half) {
  return std::max(0.0f, std::fabs(p - center) - half);
}

bool boxSphere(const ColliderShape& box, const ColliderShape& sphere, bool is3D) {
  const float dx = axisDistance(sphere.center.x, box.center.x, box.halfExtents.x);
  const float dy = axisDistance(sphere.center.y, box.center.y, box.halfExtents.y);
  const float dz = is3D ? axisDistance(sphere.center.z, box.center.z, box.halfExtents.z) : 0;
  // The gaps lead from the sphere's center to the nearest point of the box, so a center inside the
  // box gives 0 and overlaps.
  return dx * dx + dy * dy + dz * dz <= sphere.radius * sphere.radius;
}

}  // namespace

bool shapesOverlap(const ColliderShape& a, const ColliderShape& b) {
  if (a.is3D != b.is3D) return false;
  const bool is3D = a.is3D;
  using Kind = ColliderShape::Kind;
  if (a.kind == Kind::Box && b.kind == Kind::Box) {
    return std::fabs(a.center.x - b.center.x) <= a.halfExtents.x + b.halfExtents.x &&
           std::fabs(a.center.y - b.center.y) <= a.halfExtents.y + b.halfExtents.y &&
           (!is3D || std::fabs(a.center.z - b.center.z) <= a.halfExtents.z + b.halfExtents.z);
  }
  if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) {
    const Vector3 d = a.center - b.center;
    const float dz = is3D ? d.z : 0;
    const float reach = a.radius + b.radius;
    return d.x * d.x + d.y * d.y + dz * dz <= reach * reach;
  }
  // One shape of each kind is left here; the swap puts the box first, as boxSphere() expects.
  return a.kind == Kind::Box ? boxSphere(a, b, is3D) : boxSphere(b, a, is3D);
}

bool shapeContains(const ColliderShape& shape, Vector2 point) {
  if (shape.kind == ColliderShape::Kind::Box)
    return std::fabs(point.x - shape.center.x) <= shape.halfExtents.x &&
           std::fabs(point.y - shape.center.y) <= shape.halfExtents.y;
  const float dx = point.x - shape.center.x;
  const float dy = point.y - shape.center.y;
  return dx * dx + dy * dy <= shape.radius * shape.radius;
}

}  // namespace engine
