#include "src/menus/HomeComponents.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UiCall.h"
#include "src/menus/BoostItem.h"
#include "src/menus/CharacterSelectionController.h"
#include "src/menus/HighScore.h"
#include "src/menus/HomeController.h"
#include "src/menus/SettingController.h"
#include "src/menus/SongDiscAvatar.h"

namespace game {

void registerHomeComponents(engine::ComponentRegistry& registry, engine::UiActions& actions) {
  registry.add<HomeController>("HomeController");
  registry.add<SettingController>("SettingController");
  registry.add<BoostItem>("BoostItem");
  registry.add<HighScore>("HighScore");
  registry.add<SongDiscAvatar>("SongDiscAvatar");
  registry.add<CharacterSelectionController>("CharacterSelectionController");

  actions.add<HomeController>("EnterGame", &HomeController::EnterGame);
  actions.add<SettingController>("OnDisPlayOpNoteClick", &SettingController::OnDisPlayOpNoteClick);
  actions.add<SettingController>("OnVibrationClick", &SettingController::OnVibrationClick);
  actions.add<SettingController>("OnSfxClick", &SettingController::OnSfxClick);
  actions.add<SettingController>("OnBgMusicClick", &SettingController::OnBgMusicClick);
  actions.add<SettingController>("OnAddDelayTime", &SettingController::OnAddDelayTime);
  actions.add<SettingController>("OnMinusDelayTime", &SettingController::OnMinusDelayTime);
  actions.add<HighScore>("RefreshInfo", &HighScore::RefreshInfo);
}

}  // namespace game
