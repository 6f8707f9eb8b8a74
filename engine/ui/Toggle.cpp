/*
 * Flips a stored flag on click, shows or hides the mark, then notifies code listeners and content
 * calls, in that order. Listeners therefore already see the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/serialize/Fields.h"

namespace engine {

void Toggle::fields(Fields& f) {
  Selectable::fields(f);
  f("isOn", isOn)("graphic", graphic)("onValueChanged", onValueChangedCalls);
}

void Toggle::onPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn);
}

void Toggle::setIsOn(bool value) {
  if (value == isOn) return;
  setIsOnWithoutNotify(value);
  // A listener may destroy the toggle; the bound calls then must not be read.
  Ref<Toggle> alive(this);
  onValueChanged.raise(value);
  if (alive) UiActions::of(world()).invokeAll(onValueChangedCalls, UiArg::of(value));
}

void Toggle::setIsOnWithoutNotify(bool value) {
  isOn = value;
  showGraphic();
}

void Toggle::showGraphic() {
  if (Graphic* g = graphic.get()) g->setEnabled(isOn);
}

}  // namespace engine
