/*
 * Works out whether a control accepts input and tints its target graphic to match. The pointer
 * handlers only record the press; the late update reads it afresh with the interactable state, so
 * a changed flag or group needs no notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::fields(Fields& f) {
  f("interactable", interactable)("targetGraphic", targetGraphic)("normalColor", normalColor);
  f("pressedColor", pressedColor)("disabledColor", disabledColor);
}

void Selectable::awake() {
  if (!targetGraphic) targetGraphic = getComponent<Graphic>();
}

bool Selectable::isInteractable() const {
  if (!interactable) return false;
  // The walk starts at the control's own object. A group with ignoreParentGroups still applies its
  // own flag before ending the walk.
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    auto* g = t->gameObject().getComponent<CanvasGroup>();
    if (g == nullptr || !g->isActiveAndEnabled()) continue;
    if (!g->interactable) return false;
    if (g->ignoreParentGroups) break;
  }
  return true;
}

void Selectable::lateUpdate() {
  Graphic* g = targetGraphic.get();
  if (g == nullptr) return;
  // Disabled wins over pressed.
  g->setTint(!isInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Selectable::onPointerDown(PointerEventData&) { pressed_ = true; }
void Selectable::onPointerUp(PointerEventData&) { pressed_ = false; }

}  // namespace engine
