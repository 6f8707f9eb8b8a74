// Placeholder bodies so the HUD links; replaced by the real ones.
#include "src/gameplay/hud/GameUI.h"

namespace game {

void GameUI::fields(engine::Fields&) {}
void GameUI::UpdateScoreInfo() {}
void GameUI::StartGameCount() {}
void GameUI::StartAnimation() {}
void GameUI::EndAnimation() {}
void GameUI::ShowResultScreen() {}
void GameUI::ShowReplayScreen() {}
void GameUI::ShowGameOverScreen(engine::Animator*) {}
void GameUI::OnPauseButtonClick(engine::GameObject*) {}
void GameUI::OnPauseScreenPlayButtonClick(engine::GameObject*) {}
void GameUI::OnPauseScreenExitButtonClick() {}
void GameUI::OnBtnReplayClick() {}
void GameUI::OnBtnHomeClick() {}
void GameUI::ShowAdsRewardToRevival() {}

}  // namespace game
