/*
 * Fills two tables of a world: component types by name, then the member functions a button can
 * call by type and name.
 */
#include "src/ui/ScreenFlowRegistration.h"

#include "engine/core/World.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UiCall.h"
#include "src/ui/BackKeyButton.h"
#include "src/ui/CanvasHelper.h"
#include "src/ui/CanvasScaleMatchModifier.h"
#include "src/ui/ExitGamePopup.h"
#include "src/ui/LoadingScreen.h"
#include "src/ui/MenuScreen.h"
#include "src/ui/Popup.h"
#include "src/ui/RatePopup.h"
#include "src/ui/SceneController.h"
#include "src/ui/SceneLoading.h"
#include "src/ui/Toast.h"

namespace game {

void registerScreenFlow(engine::World& world) {
  auto& registry = world.system<engine::ComponentRegistry>();
  // These strings are the link to stored layouts: a changed one still compiles but no longer
  // matches the scene files that use it.
  registry.add<SceneController>("SceneController");
  // A derived class has an entry of its own beside its base, since the entry's type decides what
  // is built.
  registry.add<MenuScreen>("MenuScreen");
  registry.add<LoadingScreen>("LoadingScreen");
  registry.add<Toast>("Toast");
  registry.add<ToastHolder>("ToastHolder");
  registry.add<SceneLoading>("SceneLoading");
  registry.add<Popup>("Popup");
  registry.add<RatePopup>("RatePopup");
  registry.add<ExitGamePopup>("ExitGamePopup");
  registry.add<BackKeyButton>("BackKeyButton");
  registry.add<CanvasHelper>("CanvasHelper");
  registry.add<CanvasScaleMatchModifier>("CanvasScaleMatchModifier");

  auto& actions = engine::UiActions::of(world);
  // The one action here with an argument: its binding has to supply the scene name. The others
  // take none.
  actions.add<SceneController>("LoadScene", &SceneController::LoadScene);
  actions.add<MenuScreen>("PlayGame", &MenuScreen::PlayGame);
  actions.add<SceneLoading>("StartLoading", &SceneLoading::StartLoading);
  actions.add<SceneLoading>("EndLoading", &SceneLoading::EndLoading);
  // RatePopup inherits these three operations; they are listed under Popup alone.
  actions.add<Popup>("showPopup", &Popup::showPopup);
  actions.add<Popup>("hidePopup", &Popup::hidePopup);
  actions.add<Popup>("ReShow", &Popup::ReShow);
  // setStep also wires some of these steps in code and removes just its own handlers, so a layout
  // that binds one to btnYes or btnNo as well adds a second call.
  actions.add<RatePopup>("RandomShow", &RatePopup::RandomShow);
  actions.add<RatePopup>("ShowLikeQuestion", &RatePopup::ShowLikeQuestion);
  actions.add<RatePopup>("ShowLike", &RatePopup::ShowLike);
  actions.add<RatePopup>("showUnlike", &RatePopup::showUnlike);
  actions.add<RatePopup>("RateNow", &RatePopup::RateNow);
  actions.add<RatePopup>("NotRate", &RatePopup::NotRate);
  actions.add<RatePopup>("RemindLater", &RatePopup::RemindLater);
  // ExitGamePopup::awake already puts QuitGame on btnYes and Hide on btnNo; these entries serve
  // other buttons.
  actions.add<ExitGamePopup>("Show", &ExitGamePopup::Show);
  actions.add<ExitGamePopup>("Hide", &ExitGamePopup::Hide);
  actions.add<ExitGamePopup>("QuitGame", &ExitGamePopup::QuitGame);
}

}  // namespace game
