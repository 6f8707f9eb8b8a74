#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiPointer.h"

namespace engine {

// Scrolls `content` inside `viewport` (its own rect when unset) by dragging or by code; the
// content stays clamped to the viewport. Normalised positions run 0..1: horizontal 0 = left
// end, vertical 0 = bottom end. onValueChanged runs only when the normalised position really
// changed: after a drag step, a set, or a content change seen at the late update.
class ScrollRect : public Component, public UiDragHandler {
 public:
  Ref<Transform> content;
  Ref<Transform> viewport;
  bool horizontal = true;
  bool vertical = true;
  // A released drag glides on at its speed, slowing to this fraction of it per second.
  bool inertia = false;
  float decelerationRate = 0.135f;
  Event<Vector2> onValueChanged;

  void fields(Fields& f) override;
  void start() override { notifyIfChanged(); }
  void lateUpdate() override;
  void onBeginDrag(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onEndDrag(PointerEventData& event) override;
  // Canvas units per second of the glide (zero once it has stopped or while dragging).
  Vector2 velocity() const { return dragging_ ? Vector2{} : velocity_; }
  void stopMovement() { velocity_ = {}; }

  Vector2 normalizedPosition() const;
  void setNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float v) { setAxis(0, v); }
  void setVerticalNormalizedPosition(float v) { setAxis(1, v); }

  // Moves the content (anchored position) and clamps it.
  void setContentPosition(Vector2 anchoredPosition);
  // Content and viewport sizes in canvas units.
  Vector2 contentSize() const;
  Vector2 viewportSize() const;

 private:
  struct Bounds {
    Rect view;
    Rect content;
  };
  bool bounds(Bounds& out) const;
  void setAxis(int axis, float value);
  void clamp();
  void notifyIfChanged();

  Vector2 lastPointer_;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 lastRaised_{-1, -1};
  bool raisedOnce_ = false;
};

}  // namespace engine
