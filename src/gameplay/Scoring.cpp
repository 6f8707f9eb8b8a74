#include "src/gameplay/Scoring.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Hundredths of `part` out of `whole`, cut off after the second decimal. A miss counted before
// its note has left the board can make part exceed whole or go below zero: keep 0..100.
float percentOf(long part, long whole) {
  part = std::clamp(part, 0L, whole);
  long hundredths = part * 10000 / whole;
  return static_cast<float>(hundredths) / 100.0f;
}

}  // namespace

int Scoring::GetScoreTouchedBonus(ScoreJudgement judgement, int comboCount) {
  switch (judgement) {
    case ScoreJudgement::PERFECT:
      return SCORE_TOUCHED_PERFECT + comboCount - 1;
    case ScoreJudgement::GOOD:
      return SCORE_TOUCHED_GOOD;
    case ScoreJudgement::COOL:
      return SCORE_TOUCHED_COOL;
    case ScoreJudgement::BAD:
      return 0;
  }
  return 0;
}

int Scoring::ShortNoteScore(int touchedBonus, int difficulty, float boostRate) {
  double points = static_cast<double>(boostRate) * (touchedBonus + difficulty + SCORE_NOTE_SINGLE);
  return static_cast<int>(std::trunc(points));
}

int Scoring::LongNoteScore(float holdLength, float defaultBoxSize, int touchedBonus,
                           int difficulty) {
  int held = 0;
  if (defaultBoxSize > 0 && holdLength > 0)
    held = static_cast<int>(std::ceil(static_cast<double>(holdLength) / defaultBoxSize));
  return held + touchedBonus + difficulty;
}

float Scoring::GetAccuracy(int playerBoxPassCount, int missCount) {
  if (playerBoxPassCount <= 0) return 100.0f;
  return percentOf(static_cast<long>(playerBoxPassCount) - missCount, playerBoxPassCount);
}

int Scoring::ResultStars(bool finished, float accuracy) {
  if (!finished) return 0;
  // A share that is no number (never the case for counted notes) earns only the finish.
  if (!(accuracy >= kTwoStarAccuracy)) return 1;
  return accuracy >= kThreeStarAccuracy ? 3 : 2;
}

float Scoring::GetPerfectPercent(int playerBoxPassCount, int perfectCount) {
  if (playerBoxPassCount <= 0) return 0.0f;
  return percentOf(perfectCount, playerBoxPassCount);
}

int Scoring::GetScoreBonusBySpeed(float boxSpeed, float defaultBoxSpeed) {
  return static_cast<int>(std::max(0.0f, boxSpeed - defaultBoxSpeed));
}

int Scoring::GetScoreBonusByGameSpeed(float gameSpeed) {
  return static_cast<int>(std::trunc((gameSpeed - 1.0f) * 10.0f));
}

}  // namespace game
