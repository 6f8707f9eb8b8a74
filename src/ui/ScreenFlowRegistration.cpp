#include "src/ui/ScreenFlowRegistration.h"

#include "engine/core/World.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UiCall.h"
#include "src/ui/LoadingScreen.h"
#include "src/ui/MenuScreen.h"
#include "src/ui/SceneController.h"
#include "src/ui/Toast.h"

namespace game {

void registerScreenFlow(engine::World& world) {
  auto& registry = world.system<engine::ComponentRegistry>();
  registry.add<SceneController>("SceneController");
  registry.add<MenuScreen>("MenuScreen");
  registry.add<LoadingScreen>("LoadingScreen");
  registry.add<Toast>("Toast");
  registry.add<ToastHolder>("ToastHolder");

  auto& actions = engine::UiActions::of(world);
  actions.add<SceneController>("LoadScene", &SceneController::LoadScene);
  actions.add<MenuScreen>("PlayGame", &MenuScreen::PlayGame);
}

}  // namespace game
