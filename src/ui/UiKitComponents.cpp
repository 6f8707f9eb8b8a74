/*
 * Fills two tables at setup: one ties a string to each component type that scene files may name,
 * the other ties a string to a member function that a button may call. The components themselves
 * know nothing of these tables, so a new one has to be entered here before scenes can use it by
 * name.
 */
#include "src/ui/UiKitComponents.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UiCall.h"
#include "src/ui/motion/ImageAnimate.h"
#include "src/ui/motion/ImageScaleTick.h"
#include "src/ui/motion/MovingLoop.h"
#include "src/ui/motion/MovingLopUI.h"
#include "src/ui/motion/NumberRunning.h"
#include "src/ui/motion/OnTapSprite.h"
#include "src/ui/motion/RotationLoop.h"
#include "src/ui/motion/ShakeRandom.h"
#include "src/ui/motion/ShowAnimation.h"
#include "src/ui/motion/ShowAnimationTranform.h"
#include "src/ui/tabs/CustomSelectOptionUI.h"
#include "src/ui/tabs/SelectMode.h"
#include "src/ui/tabs/TabController.h"
#include "src/ui/tabs/TabHeader.h"

namespace game {

void registerUiKitComponents(engine::ComponentRegistry& registry, engine::UiActions& actions) {
  // The string is the key, not the C++ class name. A class can be renamed freely, but its string
  // has to stay as the scene files spell it, "MovingLopUI" and "ShowAnimationTranform" included.
  registry.add<TabController>("TabController");
  registry.add<TabHeader>("TabHeader");
  registry.add<CustomSelectOptionUI>("CustomSelectOptionUI");
  registry.add<SelectMode>("SelectMode");
  registry.add<ImageAnimate>("ImageAnimate");
  registry.add<ImageScaleTick>("ImageScaleTick");
  registry.add<MovingLoop>("MovingLoop");
  registry.add<MovingLopUI>("MovingLopUI");
  registry.add<NumberRunning>("NumberRunning");
  registry.add<OnTapSprite>("OnTapSprite");
  registry.add<RotationLoop>("RotationLoop");
  registry.add<ShakeRandom>("ShakeRandom");
  // ShowAnimationBase has no entry because it is abstract; its two concrete forms are entered
  // instead.
  registry.add<ShowAnimation>("ShowAnimation");
  registry.add<ShowAnimationTranform>("ShowAnimationTranform");

  // The loops and show animations have no actions, since they run from their own lifecycle calls.
  actions.add<TabHeader>("setActive", &TabHeader::setActive);
  actions.add<TabController>("DisableAllTab", &TabController::DisableAllTab);
  actions.add<CustomSelectOptionUI>("SelectNext", &CustomSelectOptionUI::SelectNext);
  actions.add<CustomSelectOptionUI>("SelectPrevious", &CustomSelectOptionUI::SelectPrevious);
  actions.add<CustomSelectOptionUI>("SetCurrentSelection",
                                    &CustomSelectOptionUI::SetCurrentSelection);
  actions.add<SelectMode>("NextMode", &SelectMode::NextMode);
  actions.add<SelectMode>("PreviousMode", &SelectMode::PreviousMode);
  actions.add<ImageAnimate>("Play", &ImageAnimate::Play);
  actions.add<ImageAnimate>("Stop", &ImageAnimate::Stop);
  // The prefix and suffix are only stored and appear when a count next writes its number; setText
  // writes at once, and a running count overwrites it on its next update.
  actions.add<NumberRunning>("setPrefix", &NumberRunning::setPrefix);
  actions.add<NumberRunning>("setSuffic", &NumberRunning::setSuffic);
  actions.add<NumberRunning>("setText", &NumberRunning::setText);
}

}  // namespace game
