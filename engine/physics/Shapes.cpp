/*
 * Turns collider fields and transforms into world-space shapes, and names those fields for
 * serialization. box() and sphere() do the geometry for both dimensions; 2D colliders pass is3D as
 * false, which leaves out the z extent or z scale. Each call computes the shape afresh, so nothing
 * has to be refreshed here after an object moves.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/serialize/Fields.h"

namespace engine {
namespace {

Vector3 absScale(const Transform& t) {
  const Vector3 s = t.lossyScale();
  // A mirrored object has a negative scale, which would otherwise give negative extents and break
  // the overlap tests.
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

ColliderShape box(const Transform& t, Vector3 localCenter, Vector3 size, bool is3D) {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.is3D = is3D;
  shape.center = t.transformPoint(localCenter);
  // size is the full edge length, hence the half: size 2 at scale 3 gives a half extent of 3.
  shape.halfExtents = scaleComponents(size, absScale(t)) * 0.5f;
  if (!is3D) shape.halfExtents.z = 0;
  return shape;
}

ColliderShape sphere(const Transform& t, Vector3 localCenter, float radius, bool is3D) {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.is3D = is3D;
  shape.center = t.transformPoint(localCenter);
  const Vector3 s = absScale(t);
  // The shape stays round, so the widest axis wins: radius 0.5 at scale (1, 2, 4) gives 2 in 3D
  // and 1 in 2D.
  const float widest = is3D ? std::max({s.x, s.y, s.z}) : std::max(s.x, s.y);
  shape.radius = std::fabs(radius) * widest;
  return shape;
}

}  // namespace

ColliderShape BoxCollider2D::worldShape() const {
  return box(transform(), offset, Vector3{size.x, size.y, 0}, false);
}
void BoxCollider2D::fields(Fields& f) {
  // The base call keeps isTrigger among the fields.
  Collider::fields(f);
  f("size", size)("offset", offset);
}

ColliderShape CircleCollider2D::worldShape() const {
  return sphere(transform(), offset, radius, false);
}
void CircleCollider2D::fields(Fields& f) {
  Collider::fields(f);
  f("radius", radius)("offset", offset);
}

ColliderShape BoxCollider::worldShape() const { return box(transform(), center, size, true); }
void BoxCollider::fields(Fields& f) {
  Collider::fields(f);
  f("size", size)("center", center);
}

ColliderShape SphereCollider::worldShape() const {
  return sphere(transform(), center, radius, true);
}
void SphereCollider::fields(Fields& f) {
  Collider::fields(f);
  f("radius", radius)("center", center);
}

}  // namespace engine
