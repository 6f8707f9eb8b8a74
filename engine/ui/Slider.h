#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value in [minValue, maxValue] set by code, a press or a drag along its rect. `fillRect`
// stretches from the start to the value, `handleRect` sits at it. onValueChanged runs only
// when the value really changes.
class Slider : public Selectable, public UiDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<Transform> fillRect;
  Ref<Transform> handleRect;
  Event<float> onValueChanged;
  std::vector<UiCall> onValueChangedCalls;

  void fields(Fields& f) override;
  void onEnable() override { updateVisuals(); }
  void onPointerDown(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;

  float value() const { return value_; }
  void setValue(float value);
  void setValueWithoutNotify(float value);
  float normalizedValue() const;
  void setNormalizedValue(float t) { setValue(lerp(minValue, maxValue, clamp01(t))); }

 private:
  float clampValue(float v) const;
  void setFromScreen(Vector2 screen);
  void updateVisuals();
  float value_ = 0;
};

}  // namespace engine
