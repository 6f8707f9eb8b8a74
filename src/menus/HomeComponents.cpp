/*
 * Ties the names of the menu components and their button actions to the C++ types and methods
 * behind them. Both tables are filled in one call, components first and actions second. An action
 * is registered with its component type as well as its name, and its method runs on a component of
 * that type.
 */
#include "src/menus/HomeComponents.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UiCall.h"
#include "src/menus/BoostItem.h"
#include "src/menus/CharacterSelectionController.h"
#include "src/menus/EventController.h"
#include "src/menus/HighScore.h"
#include "src/menus/HomeController.h"
#include "src/menus/ModeSelectController.h"
#include "src/menus/SettingController.h"
#include "src/menus/SongDiscAvatar.h"
#include "src/menus/WeekEventItem.h"
#include "src/menus/WeekSelect.h"

namespace game {

void registerHomeComponents(engine::ComponentRegistry& registry, engine::UiActions& actions) {
  // The string is the name the registry knows the type by and is separate from the class name:
  // renaming the class alone changes nothing for data that uses the string, while changing the
  // string does.
  registry.add<HomeController>("HomeController");
  registry.add<SettingController>("SettingController");
  registry.add<BoostItem>("BoostItem");
  registry.add<HighScore>("HighScore");
  registry.add<SongDiscAvatar>("SongDiscAvatar");
  registry.add<CharacterSelectionController>("CharacterSelectionController");
  registry.add<ModeSelectController>("ModeSelectController");
  registry.add<WeekSelect>("WeekSelect");
  registry.add<EventController>("EventController");
  registry.add<WeekEventItem>("WeekEventItem");

  // BoostItem, SongDiscAvatar, CharacterSelectionController and WeekEventItem are registered above
  // as components but have no action here.
  actions.add<HomeController>("EnterGame", &HomeController::EnterGame);
  actions.add<SettingController>("OnDisPlayOpNoteClick", &SettingController::OnDisPlayOpNoteClick);
  actions.add<SettingController>("OnVibrationClick", &SettingController::OnVibrationClick);
  actions.add<SettingController>("OnSfxClick", &SettingController::OnSfxClick);
  actions.add<SettingController>("OnBgMusicClick", &SettingController::OnBgMusicClick);
  actions.add<SettingController>("OnAddDelayTime", &SettingController::OnAddDelayTime);
  actions.add<SettingController>("OnMinusDelayTime", &SettingController::OnMinusDelayTime);
  // RefreshInfo takes the id as a string argument, unlike EnterGame, which takes none.
  actions.add<HighScore>("RefreshInfo", &HighScore::RefreshInfo);
  actions.add<ModeSelectController>("OnClickStoryMode", &ModeSelectController::OnClickStoryMode);
  actions.add<ModeSelectController>("OnClickFreePlay", &ModeSelectController::OnClickFreePlay);
  actions.add<ModeSelectController>("OnClickEvent", &ModeSelectController::OnClickEvent);
  actions.add<ModeSelectController>("OnClickHome", &ModeSelectController::OnClickHome);
  actions.add<ModeSelectController>("OnClickStartStoryMode",
                                    &ModeSelectController::OnClickStartStoryMode);
  actions.add<ModeSelectController>("OnClickTryWeekWithAds",
                                    &ModeSelectController::OnClickTryWeekWithAds);
  actions.add<WeekSelect>("NextWeek", &WeekSelect::NextWeek);
  actions.add<WeekSelect>("PrevWeek", &WeekSelect::PrevWeek);
  // EventController::start also adds both methods as listeners on btnNext and btnQuit, so these
  // names are a second route to the same code. Once an entry into play or a reward is under way,
  // isBusy_ makes PlayNextWeek ignore a repeat. ReceiveReward has no action, as PlayNextWeek calls
  // it.
  actions.add<EventController>("PlayNextWeek", &EventController::PlayNextWeek);
  actions.add<EventController>("QuitEvent", &EventController::QuitEvent);
}

}  // namespace game
