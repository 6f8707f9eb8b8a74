/*
 * Turns a pointer click or a direct call into a click: code handlers run first, then the
 * operations bound in the scene.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/Fields.h"

namespace engine {

void Button::fields(Fields& f) {
  Selectable::fields(f);
  f("onClick", onClickCalls);
}

void Button::onPointerClick(PointerEventData&) { press(); }

void Button::press() {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  logDebug("Button '{}' clicked", gameObject().name());
  // A handler may destroy this button, so the reference is tested before the call list is read.
  Ref<Button> alive(this);
  onClick.raise();
  if (alive) UiActions::of(world()).invokeAll(onClickCalls, UiArg::none());
}

}  // namespace engine
