/*
 * Converts between local and world space along the parent chain, keeps the parent and child links
 * in step, and edits UI rectangles by their corners. World values aren't cached: they are worked
 * out from the local fields by recursing to the root, so a change to a parent shows at once in its
 * descendants. The world setters work backwards and store the local value that fits the current
 * parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vector3 rotateZ(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * kDegToRad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vector3 divideSafe(Vector3 v, Vector3 by) {
  // A zero scale on an axis can't be undone, so that axis gives 0 rather than infinity or NaN.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(v.x, by.x), div(v.y, by.y), div(v.z, by.z)};
}
}  // namespace

Vector3 Transform::transformPoint(Vector3 local) const {
  // Scale, then turn, then move: with scale 2, 90 degrees and position (10, 0), local (1, 0)
  // becomes (2, 0), (0, 2) and (10, 2).
  Vector3 p = rotateZ(scaleComponents(local, localScale), localEulerZ) + localPosition;
  return parent_ ? parent_->transformPoint(p) : p;
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
  // Undoes the outermost parent first, then the steps of transformPoint in reverse.
  Vector3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  return divideSafe(rotateZ(p - localPosition, -localEulerZ), localScale);
}

Vector3 Transform::position() const {
  return parent_ ? parent_->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vector3 world) {
  localPosition = parent_ ? parent_->inverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
  return parent_ ? scaleComponents(parent_->lossyScale(), localScale) : localScale;
}

float Transform::eulerZ() const { return parent_ ? parent_->eulerZ() + localEulerZ : localEulerZ; }

void Transform::setEulerZ(float degrees) {
  localEulerZ = parent_ ? degrees - parent_->eulerZ() : degrees;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (Transform* p = newParent; p != nullptr; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read while the old parent is still linked; afterwards the same calls would answer for the new
  // one.
  Vector3 worldPos = position();
  float worldRot = eulerZ();
  Vector3 worldScale = lossyScale();
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  if (worldPositionStays) {
    setPosition(worldPos);
    setEulerZ(worldRot);
    localScale = parent_ ? divideSafe(worldScale, parent_->lossyScale()) : worldScale;
  }
  GameObject& self = gameObject();
  bool parentActive = parent_ == nullptr || parent_->gameObject().activeInHierarchy();
  bool wasActive = self.activeInHierarchy();
  self.refreshActiveInHierarchy(parentActive);
  // Hooks run only when the move really changed the active state.
  if (self.activeInHierarchy() != wasActive) {
    if (self.activeInHierarchy())
      self.activateComponents();
    else
      self.deactivateComponents();
  }
}

int Transform::getSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::setSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& list = parent_->children_;
  std::erase(list, this);
  // Clamped after the removal, so the index counts the other siblings: in [A, B, C], moving A to 1
  // gives [B, A, C].
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Transform::setAsFirstSibling() { setSiblingIndex(0); }

Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at != nullptr) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // The first match is taken without going back: with two children named A, the path "A/B" fails
    // if only the second has a B.
    for (Transform* child : at->children_)
      if (!child->gameObject().isDestroyed() && child->gameObject().name() == part) {
        next = child;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path leaves the walk at its start, which counts as not found.
  return const_cast<Transform*>(at == this ? nullptr : at);
}

Vector2 Transform::offsetMin() const {
  return rect.anchoredPosition -
         Vector2{rect.sizeDelta.x * rect.pivot.x, rect.sizeDelta.y * rect.pivot.y};
}

Vector2 Transform::offsetMax() const {
  return rect.anchoredPosition +
         Vector2{rect.sizeDelta.x * (1 - rect.pivot.x), rect.sizeDelta.y * (1 - rect.pivot.y)};
}

void Transform::setOffsetMin(Vector2 v) {
  // Moves one corner and keeps the other: with size 100, pivot 0.5 and position 0, setting x to
  // -30 gives offset 20, size 80 and position 10, so the right edge stays at 50.
  Vector2 offset = v - offsetMin();
  rect.sizeDelta = rect.sizeDelta - offset;
  rect.anchoredPosition =
      rect.anchoredPosition + Vector2{offset.x * (1 - rect.pivot.x), offset.y * (1 - rect.pivot.y)};
}

void Transform::setOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  rect.sizeDelta = rect.sizeDelta + offset;
  rect.anchoredPosition =
      rect.anchoredPosition + Vector2{offset.x * rect.pivot.x, offset.y * rect.pivot.y};
}

}  // namespace engine
