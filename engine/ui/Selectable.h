#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPointer.h"

namespace engine {

// Base of the controls: interactable state and a colour tint of the target graphic for normal,
// pressed and disabled.
class Selectable : public Component, public UiPointerTarget {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  void fields(Fields& f) override;
  void awake() override;
  void lateUpdate() override;
  void onPointerDown(PointerEventData& event) override;
  void onPointerUp(PointerEventData& event) override;

  // Its own flag and every CanvasGroup above it.
  bool isInteractable() const;
  bool isPressed() const { return pressed_; }

  virtual void onSelect() {}
  virtual void onDeselect() {}

 private:
  bool pressed_ = false;
};

}  // namespace engine
