/*
 * Turns a pointer position or a number from code into a clamped value, then moves the fill and
 * handle anchors to show it. Pointer input and setNormalizedValue both end in setValue, which
 * notifies code listeners first and the calls bound in content second. setValueWithoutNotify
 * stores and redraws only.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/serialize/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace engine {

void Slider::fields(Fields& f) {
  Selectable::fields(f);
  f("minValue", minValue)("maxValue", maxValue)("wholeNumbers", wholeNumbers);
  f("direction", direction)("fillRect", fillRect)("handleRect", handleRect);
  f("value", value_)("onValueChanged", onValueChangedCalls);
}

float Slider::clampValue(float v) const {
  // The ends may be given in either order, but std::clamp needs them sorted.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN would pass through std::clamp and never compare equal to the stored value.
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // A reversed range works too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
  return clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setValue(float value) {
  // Clamping comes before the comparison, so setting 1.4 on a 0..1 slider already at 1 raises
  // nothing.
  float v = clampValue(value);
  if (v == value_) return;
  setValueWithoutNotify(v);
  // A listener may destroy this slider, so its members are touched again only if the reference
  // still holds.
  Ref<Slider> alive(this);
  onValueChanged.raise(v);
  if (alive) UiActions::of(world()).invokeAll(onValueChangedCalls, UiArg::of(v));
}

void Slider::setValueWithoutNotify(float value) {
  value_ = clampValue(value);
  updateVisuals();
}

void Slider::updateVisuals() {
  float t = normalizedValue();
  bool vertical =
      direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  bool reversed =
      direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  int axis = vertical ? 1 : 0;
  // Writes only the anchor component along the sliding axis; the other keeps its authored value.
  // At t = 0.25, RightToLeft fills 0.75..1 and puts the handle at 0.75.
  auto set = [axis](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
  if (Transform* fill = fillRect.get()) {
    set(fill->rect.anchorMin, reversed ? 1 - t : 0);
    set(fill->rect.anchorMax, reversed ? 1 : t);
  }
  if (Transform* handle = handleRect.get()) {
    set(handle->rect.anchorMin, reversed ? 1 - t : t);
    set(handle->rect.anchorMax, reversed ? 1 - t : t);
  }
}

void Slider::setFromScreen(Vector2 screen) {
  if (!isInteractable()) return;
  RectPlacement p;
  Canvas* canvas = nullptr;
  if (!placementOf(transform(), p, &canvas)) return;
  // The inverse takes the screen point back into the rect's own space, where r.x and r.y need not
  // be zero: with r.x = -50 and width 200, local x 0 gives t = 0.25.
  Vector2 local = (canvas->canvasToScreen() * p.toCanvas).inverse().apply(screen);
  const Rect& r = p.local;
  bool vertical =
      direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  float t = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                     : (r.width > 0 ? (local.x - r.x) / r.width : 0);
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom)
    t = 1 - t;
  // A pointer past either end is clamped there.
  setNormalizedValue(t);
}

void Slider::onPointerDown(PointerEventData& event) {
  Selectable::onPointerDown(event);
  setFromScreen(event.position);
}

void Slider::onDrag(PointerEventData& event) { setFromScreen(event.position); }

}  // namespace engine
