/*
 * Ties names to the HUD's component types and button operations, so that scene data can refer to
 * them by text. The two functions fill separate tables: one for types, one for calls. The strings
 * are lookup keys, so renaming one here breaks whatever still uses the old name, while a C++
 * rename leaves the key as it is.
 */
#include "src/gameplay/hud/HudComponents.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UiCall.h"
#include "src/gameplay/hud/GameOverController.h"
#include "src/gameplay/hud/GameUI.h"
#include "src/gameplay/hud/MusicTimeBar.h"
#include "src/gameplay/hud/ReplayGame.h"
#include "src/gameplay/hud/TimeCountDown.h"
#include "src/gameplay/hud/ZemboGameResult.h"
#include "src/gameplay/session/GameController.h"

namespace game {

void registerHudComponents(engine::ComponentRegistry& registry) {
  registry.add<GameUI>("GameUI");
  registry.add<TimeCountDown>("TimeCountDown");
  registry.add<MusicTimeBar>("MusicTimeBar");
  registry.add<ReplayGame>("ReplayGame");
  registry.add<ZemboGameResult>("ZemboGameResult");
  registry.add<GameOverController>("GameOverController");
}

void registerHudActions(engine::UiActions& actions) {
  // The pause panel is passed as the call's "arg": its path below the GameUI object.
  actions.add<GameUI>("OnPauseButtonClick", &GameUI::OnPauseButtonClickAt);
  // The key omits the "At" of the method bound to it: buttons reach the version that takes a path,
  // not the one that takes an object pointer.
  actions.add<GameUI>("OnPauseScreenPlayButtonClick", &GameUI::OnPauseScreenPlayButtonClickAt);
  actions.add<GameUI>("OnPauseScreenExitButtonClick", &GameUI::OnPauseScreenExitButtonClick);
  actions.add<GameUI>("OnBtnReplayClick", &GameUI::OnBtnReplayClick);
  actions.add<GameUI>("OnBtnHomeClick", &GameUI::OnBtnHomeClick);
  actions.add<GameUI>("ShowAdsRewardToRevival", &GameUI::ShowAdsRewardToRevival);
  actions.add<ReplayGame>("Skip", &ReplayGame::Skip);
  actions.add<MusicTimeBar>("OnBtnSkipTimeClick", &MusicTimeBar::OnBtnSkipTimeClick);
  // The result screen's continue button and the intro's skip button call the session itself.
  actions.add<GameController>("NextLevel", &GameController::NextLevel);
  // Bound to GameController rather than GameUI, so the button's target must be the session's
  // object.
  actions.add<GameController>("SkipAnimation", &GameController::SkipAnimation);
}

}  // namespace game
