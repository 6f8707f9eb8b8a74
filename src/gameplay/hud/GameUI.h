#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

// The play HUD: score line, start countdown, HUD hiding around stage animations, the pause
// panel's buttons and the switch to the result, revival and game-over screens.
class GameUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> gStartGameCountDown;
  std::vector<engine::Ref<engine::GameObject>> listCountDown;
  engine::Ref<engine::GameObject> gReplayScreen;
  engine::Ref<engine::Text> textInfo;
  engine::Ref<engine::GameObject> gButtonSkip;
  std::vector<engine::Ref<engine::GameObject>> listStartGame;
  engine::Ref<engine::GameObject> gGameResult;
  engine::Ref<engine::GameObject> gGameOver;
  // The pause panel a focus loss opens, and the pause button the end screens hide.
  engine::Ref<engine::GameObject> gPausePanel;
  engine::Ref<engine::GameObject> gButtonPause;

  void fields(engine::Fields& f) override;

  void UpdateScoreInfo();
  void StartGameCount();
  // A paused countdown: its display stops and hides.
  void StopGameCount();
  void StartAnimation();
  void EndAnimation();
  void ShowResultScreen();
  void ShowReplayScreen();
  void ShowGameOverScreen(engine::Animator* animator);

  void OnPauseButtonClick(engine::GameObject* panel);
  void OnPauseScreenPlayButtonClick(engine::GameObject* panel);
  void OnPauseScreenExitButtonClick();
  void OnBtnReplayClick();
  void OnBtnHomeClick();
  void ShowAdsRewardToRevival();

  // Scene bindings of the pause panel's buttons: the panel is named by its path below this
  // object ("PausePanel").
  void OnPauseButtonClickAt(const std::string& panelPath);
  void OnPauseScreenPlayButtonClickAt(const std::string& panelPath);

 private:
  engine::Routine StartCountCor();
  void ShowCountStep(int step);
  engine::Routine RestartCor() { return GameOverButtonCor(true); }
  engine::Routine HomeCor() { return GameOverButtonCor(false); }
  // The game-over screen's replay (true) and home (false) buttons.
  engine::Routine GameOverButtonCor(bool replay);
  engine::GameObject* FindPanel(const std::string& path) const;

  engine::RoutineHandle countRoutine_;
  // One press per game-over screen: set by its first button until that exit fails.
  bool gameOverButtonBusy_ = false;
  std::string scoreLine_;
};

}  // namespace game
