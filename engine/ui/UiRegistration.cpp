/*
 * Connects type names in scene files to the component classes, and operation names to their
 * methods in the world's UiActions. Renaming a string here breaks the content that uses it.
 */
#include "engine/ui/UiRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LogMessage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCall.h"

namespace engine {

void registerUiComponents(ComponentRegistry& registry, World& world) {
  registry.add<Camera>("Camera");
  registry.add<SpriteRenderer>("SpriteRenderer");
  registry.add<Canvas>("Canvas");
  registry.add<CanvasScaler>("CanvasScaler");
  registry.add<CanvasGroup>("CanvasGroup");
  registry.add<Image>("Image");
  registry.add<Text>("Text");
  registry.add<Button>("Button");
  registry.add<Toggle>("Toggle");
  registry.add<Slider>("Slider");
  registry.add<InputField>("InputField");
  registry.add<ScrollRect>("ScrollRect");
  registry.add<RecyclingListView>("RecyclingListView");
  registry.add<RectMask2D>("RectMask2D");
  registry.add<LogMessage>("LogMessage");

  // Each run appends to the action list without checking for duplicates, so one call per world is
  // enough.
  auto& actions = UiActions::of(world);
  actions.add<LogMessage>("log", &LogMessage::log);
  actions.add<Button>("press", &Button::press);
  // Toggle and Slider bind their notifying setters, so a content call also runs the control's own
  // listeners. Those setters return early on an unchanged value, which ends a loop between two
  // controls that set each other to the same value.
  actions.add<Toggle>("setIsOn", &Toggle::setIsOn);
  actions.add<Slider>("setValue", &Slider::setValue);
  actions.add<InputField>("setText", &InputField::setText);
}

}  // namespace engine
