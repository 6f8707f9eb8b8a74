#pragma once

#include "engine/physics/PointerEventData.h"

namespace engine {

// Marks a component whose object takes the presses that land on its children (buttons and the
// other controls), as a press on a button's label belongs to the button.
class UiPointerTarget {
 public:
  virtual ~UiPointerTarget() = default;
};

// Dragging receivers (scroll views, sliders); the nearest one above the pressed graphic takes a
// drag once the pointer moved beyond the drag threshold. A drag cancels the click.
class UiDragHandler {
 public:
  virtual ~UiDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& /*event*/) {}
  virtual void onDrag(PointerEventData& event) = 0;
  virtual void onEndDrag(PointerEventData& /*event*/) {}
};

}  // namespace engine
