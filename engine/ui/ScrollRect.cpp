/*
 * Moves a content rect within a viewport by drag, glide or code, and reports its position as 0 to
 * 1 on each axis. bounds() expresses both rects in the viewport's pivot space, and the other
 * methods measure from there. onBeginDrag(), onDrag() and onEndDrag() move the content and build
 * up a velocity, which lateUpdate() spends after release. Drags, glides and setContentPosition()
 * run clamp() before notifyIfChanged(), so listeners hear of the limited position.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace engine {

namespace {

float minOf(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float sizeOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// A child's rect in its parent's pivot space; placement scale and rotation are ignored.
Rect rectInParent(const Transform& child, const RectPlacement& parent) {
  // The identity transform leaves the child's pivot offset in tx and ty, already in the parent's
  // space.
  RectPlacement p = placeChild(child, {Affine2D{}, parent.local});
  return {p.toCanvas.tx + p.local.x, p.toCanvas.ty + p.local.y, p.local.width, p.local.height};
}

}  // namespace

void ScrollRect::fields(Fields& f) {
  f("content", content)("viewport", viewport)("horizontal", horizontal)("vertical", vertical);
  f("inertia", inertia)("decelerationRate", decelerationRate);
}

bool ScrollRect::bounds(Bounds& out) const {
  Transform* c = content.get();
  if (c == nullptr) return false;
  const Transform& view = viewport ? *viewport.get() : transform();
  RectPlacement viewPlacement;
  if (!placementOf(view, viewPlacement)) {
    // Under no canvas: the size deltas alone.
    viewPlacement.local = {-view.rect.pivot.x * view.rect.sizeDelta.x,
                           -view.rect.pivot.y * view.rect.sizeDelta.y, view.rect.sizeDelta.x,
                           view.rect.sizeDelta.y};
  }
  out.view = viewPlacement.local;
  // A direct child is placed straight from its anchors, which works without a canvas too. Other
  // content has to go through canvas space, and fails when no active canvas holds it.
  if (c->parent() == &view) {
    out.content = rectInParent(*c, viewPlacement);
    return true;
  }
  RectPlacement contentPlacement;
  if (!placementOf(*c, contentPlacement)) return false;
  Affine2D toView = viewPlacement.toCanvas.inverse() * contentPlacement.toCanvas;
  Vector2 at = toView.apply({contentPlacement.local.x, contentPlacement.local.y});
  out.content = {at.x, at.y, contentPlacement.local.width, contentPlacement.local.height};
  return true;
}

Vector2 ScrollRect::contentSize() const {
  Bounds b;
  return bounds(b) ? Vector2{b.content.width, b.content.height} : Vector2{};
}

Vector2 ScrollRect::viewportSize() const {
  Bounds b;
  return bounds(b) ? Vector2{b.view.width, b.view.height} : Vector2{};
}

// 0 is the left or bottom end and 1 the right or top. With a view from -100 to 100 and content
// from -400 to 100, the range is 300 and the result (-100 + 400) / 300 = 1, the top. Content no
// larger than the view has no range to divide by and reports 0 or 1.
Vector2 ScrollRect::normalizedPosition() const {
  Bounds b;
  if (!bounds(b)) return {};
  float out[2];
  for (int axis = 0; axis < 2; ++axis) {
    float viewMin = minOf(b.view, axis), contentMin = minOf(b.content, axis);
    float range = sizeOf(b.content, axis) - sizeOf(b.view, axis);
    if (range <= 0)
      out[axis] = viewMin > contentMin ? 1.0f : 0.0f;
    else
      out[axis] = (viewMin - contentMin) / range;
  }
  return {out[0], out[1]};
}

void ScrollRect::setAxis(int axis, float value) {
  Bounds b;
  Transform* c = content.get();
  if (c == nullptr || !bounds(b)) return;
  float range = sizeOf(b.content, axis) - sizeOf(b.view, axis);
  if (range <= 0) return;
  // The reverse of normalizedPosition(): for a view starting at -100, a range of 300 and a value
  // of 0.5, the content should start at -250, and the anchored position shifts by the difference.
  float wantedMin = minOf(b.view, axis) - clamp01(value) * range;
  float delta = wantedMin - minOf(b.content, axis);
  (axis == 0 ? c->rect.anchoredPosition.x : c->rect.anchoredPosition.y) += delta;
  notifyIfChanged();
}

void ScrollRect::setNormalizedPosition(Vector2 value) {
  // Each axis notifies by itself, so one call can raise the event twice.
  setAxis(0, value.x);
  setAxis(1, value.y);
}

void ScrollRect::setContentPosition(Vector2 anchoredPosition) {
  Transform* c = content.get();
  if (c == nullptr) return;
  c->rect.anchoredPosition = anchoredPosition;
  clamp();
  notifyIfChanged();
}

void ScrollRect::clamp() {
  Bounds b;
  Transform* c = content.get();
  if (c == nullptr || !bounds(b)) return;
  for (int axis = 0; axis < 2; ++axis) {
    float viewMin = minOf(b.view, axis), viewSize = sizeOf(b.view, axis);
    float contentMin = minOf(b.content, axis), contentSize = sizeOf(b.content, axis);
    float delta = 0;
    if (contentSize <= viewSize) {
      // Short content keeps to the top (vertical) or the left (horizontal).
      delta = axis == 0 ? viewMin - contentMin : (viewMin + viewSize) - (contentMin + contentSize);
    } else if (contentMin > viewMin) {
      delta = viewMin - contentMin;
    } else if (contentMin + contentSize < viewMin + viewSize) {
      // With a view from -100 to 100 and content from -450 to 50, a gap of 50 shows at the top, so
      // the content moves up by 50.
      delta = (viewMin + viewSize) - (contentMin + contentSize);
    }
    (axis == 0 ? c->rect.anchoredPosition.x : c->rect.anchoredPosition.y) += delta;
  }
}

void ScrollRect::onBeginDrag(PointerEventData& event) {
  // Starting from the press position makes the first step include the distance moved before the
  // drag began.
  lastPointer_ = event.pressPosition;
  velocity_ = {};
  dragging_ = true;
}

void ScrollRect::onEndDrag(PointerEventData&) {
  dragging_ = false;
  if (!inertia) velocity_ = {};
}

void ScrollRect::lateUpdate() {
  Transform* c = content.get();
  const float dt = time().unscaledDeltaTime;
  // Unscaled time keeps the glide running when game time is slowed or paused.
  if (!dragging_ && c != nullptr && dt > 0 && (velocity_.x != 0 || velocity_.y != 0)) {
    const Vector2 before = c->rect.anchoredPosition;
    const Vector2 wanted = before + velocity_ * dt;
    c->rect.anchoredPosition = wanted;
    clamp();
    // An edge stops the glide on its axis; a slow glide stops altogether.
    const Vector2 now = c->rect.anchoredPosition;
    // clamp() adds zero on an axis within its limits, so an exact comparison shows which axis met
    // an edge.
    if (now.x != wanted.x) velocity_.x = 0;
    if (now.y != wanted.y) velocity_.y = 0;
    // The rate is the share of speed left after one second, whatever the frame rate: 0.25 over
    // half a second leaves 0.5.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    if (std::abs(velocity_.x) < 1 && std::abs(velocity_.y) < 1) velocity_ = {};
  }
  // Runs even without a glide, so that moves made directly on the content or a changed size are
  // reported too.
  notifyIfChanged();
}

void ScrollRect::onDrag(PointerEventData& event) {
  Transform* c = content.get();
  if (c == nullptr) return;
  Canvas* canvas = nullptr;
  RectPlacement p;
  float scale = placementOf(transform(), p, &canvas) ? canvas->scaleFactor() : 1.0f;
  // Pointer positions are in screen pixels and the content moves in canvas units: at a scale
  // factor of 2, 10 pixels are 5 units.
  Vector2 step = (event.position - lastPointer_) / scale;
  lastPointer_ = event.position;
  // Screen y grows downwards, canvas y upwards.
  const Vector2 move{horizontal ? step.x : 0, vertical ? -step.y : 0};
  c->rect.anchoredPosition = c->rect.anchoredPosition + move;
  // The glide speed follows the last steps of the drag, smoothed.
  const float dt = time().unscaledDeltaTime;
  // Half the old speed plus half the new one: a step of 8 units in 0.016 s is 500 units per
  // second, so the first step gives 250 and a steady drag approaches 500. A zero frame time is
  // left out to avoid dividing by it.
  if (dt > 0) velocity_ = velocity_ * 0.5f + move * (0.5f / dt);
  clamp();
  notifyIfChanged();
}

void ScrollRect::notifyIfChanged() {
  Vector2 now = normalizedPosition();
  if (raisedOnce_ && now == lastRaised_) return;
  bool first = !raisedOnce_;
  // Stored before the event is raised, so a listener that calls back into this object without
  // moving the content does not raise it again.
  lastRaised_ = now;
  raisedOnce_ = true;
  // The first reading is the starting point, not a change.
  if (!first) onValueChanged.raise(now);
}

}  // namespace engine
