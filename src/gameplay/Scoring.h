#pragma once

#include "src/gameplay/ScoreJudgement.h"

namespace game {

// Points, accuracy and perfect share of a song. The play session keeps the counters and
// calls these; they are kept apart so their arithmetic can be checked on its own.
struct Scoring {
  static constexpr int SCORE_TOUCHED_PERFECT = 3;
  static constexpr int SCORE_TOUCHED_GOOD = 2;
  static constexpr int SCORE_TOUCHED_COOL = 1;
  static constexpr int SCORE_NOTE_SINGLE = 1;
  static constexpr float DEFAULT_BOX_SIZE_OF_NOTE_SINGLE = 2.8f;

  // PERFECT earns comboCount + 2 (3 on the first note of a combo), GOOD 2, COOL 1, BAD 0.
  static int GetScoreTouchedBonus(ScoreJudgement judgement, int comboCount);

  // A short note: boost × (bonus + difficulty + 1), truncated toward zero.
  static int ShortNoteScore(int touchedBonus, int difficulty, float boostRate);
  // A long note: ceil(holdLength / defaultBoxSize) + bonus + difficulty; no boost.
  static int LongNoteScore(float holdLength, float defaultBoxSize, int touchedBonus,
                           int difficulty);

  // Percentages with two decimals cut off, from whole counts so 7 of 10 gives exactly 70.
  static float GetAccuracy(int playerBoxPassCount, int missCount);
  static float GetPerfectPercent(int playerBoxPassCount, int perfectCount);

  // Stars of a finished song (0 to 3): one for reaching its end, a second from 80 % accuracy,
  // a third from 95 %. A song not finished earns none.
  static constexpr float kTwoStarAccuracy = 80.0f;
  static constexpr float kThreeStarAccuracy = 95.0f;
  static int ResultStars(bool finished, float accuracy);

  static int GetScoreBonusBySpeed(float boxSpeed, float defaultBoxSpeed);
  static int GetScoreBonusByGameSpeed(float gameSpeed);
};

}  // namespace game
