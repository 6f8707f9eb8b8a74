/*
 * Passes the session's counters and speeds to the Scoring helpers, so the formulas sit there and
 * these methods only supply the current state.
 */
#include "src/data/GameConfig.h"
#include "src/gameplay/Scoring.h"
#include "src/gameplay/session/GameController.h"

namespace game {

int GameController::GetScoreTouchedBonus(ScoreJudgement judgement) const {
  return Scoring::GetScoreTouchedBonus(judgement, comboCount);
}

// total replaces the score and is not added to it. It is stored first because UpdateScoreInfo
// receives no value.
void GameController::updateScore(int total) {
  score = total;
  if (gameUI) gameUI->UpdateScoreInfo();
}

float GameController::GetAccuracy() const {
  return Scoring::GetAccuracy(playerBoxPassCount, missCount);
}

float GameController::GetPerfectPercent() const {
  return Scoring::GetPerfectPercent(playerBoxPassCount, perfectCount);
}

int GameController::GetScoreBonusBySpeed() const {
  return Scoring::GetScoreBonusBySpeed(boxSpeed, GameConfig::defaultBoxSpeed);
}

int GameController::GetScoreBonusByGameSpeed() const {
  return Scoring::GetScoreBonusByGameSpeed(gameSpeed);
}

}  // namespace game
