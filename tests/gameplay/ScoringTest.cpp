/*
 * Checks the scoring functions with tables of expected results. Points take two steps, first a
 * bonus from the judgement and the combo, then the note's score from that bonus; stars likewise
 * take the accuracy computed from the passed and missed counts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "src/gameplay/Scoring.h"

using namespace game;

TEST(Scoring, ShortNotePointsTable) {
  struct Row {
    ScoreJudgement judgement;
    int comboAfter;
    int difficulty;
    float boost;
    int points;
  };
  const Row rows[] = {
      {ScoreJudgement::PERFECT, 1, 1, 1.0f, 5}, {ScoreJudgement::PERFECT, 4, 2, 1.0f, 9},
      {ScoreJudgement::GOOD, 0, 2, 2.0f, 10},   {ScoreJudgement::COOL, 0, 0, 0.8f, 1},
      {ScoreJudgement::BAD, 0, 1, 1.0f, 2},
  };
  for (const auto& r : rows) {
    // The bonus goes straight into the score, so the points column holds for both functions
    // together.
    int bonus = Scoring::GetScoreTouchedBonus(r.judgement, r.comboAfter);
    EXPECT_EQ(Scoring::ShortNoteScore(bonus, r.difficulty, r.boost), r.points)
        << static_cast<int>(r.judgement) << " combo " << r.comboAfter;
  }
}

TEST(Scoring, LongNoteUsesComboAtReleaseAndHeldLength) {
  // Touched PERFECT, two more PERFECTs raised the combo to 3 before release, 3.0 units held.
  int bonus = Scoring::GetScoreTouchedBonus(ScoreJudgement::PERFECT, 3);
  EXPECT_EQ(Scoring::LongNoteScore(3.0f, 1.6f, bonus, 1), 8);
  EXPECT_EQ(Scoring::LongNoteScore(0.0f, 1.6f, 2, 1), 3) << "released at once";
  // A note size of zero scores the same 3 points as a note released at once.
  EXPECT_EQ(Scoring::LongNoteScore(3.0f, 0.0f, 2, 1), 3) << "a zero note size divides nothing";
}

TEST(Scoring, AccuracyAndPerfectShareAreCutOffAndStayInRange) {
  struct Row {
    int passed, missed, perfect;
    float accuracy, perfectShare;
  };
  // Percentages are cut to two decimals, not rounded: 1 miss in 3 gives 66.66. With 3 misses in 2
  // passed notes the result would be negative and is held at 0. With nothing passed, accuracy is
  // 100 and the perfect share 0.
  const Row rows[] = {
      {0, 0, 0, 100.0f, 0.0f},   {10, 3, 4, 70.0f, 40.0f}, {3, 1, 0, 66.66f, 0.0f},
      {3, 0, 2, 100.0f, 66.66f}, {2, 3, 0, 0.0f, 0.0f},  // miss counted before it left
      {0, 2, 0, 100.0f, 0.0f},
  };
  for (const auto& r : rows) {
    EXPECT_FLOAT_EQ(Scoring::GetAccuracy(r.passed, r.missed), r.accuracy) << r.passed;
    EXPECT_FLOAT_EQ(Scoring::GetPerfectPercent(r.passed, r.perfect), r.perfectShare) << r.passed;
  }
}

TEST(Scoring, StarsOfAResultFollowTheFinishAndTheAccuracy) {
  struct Row {
    bool finished;
    int passed, missed;
    int stars;
  };
  // Both limits belong to the higher grade: exactly 80 % gives two stars and exactly 95 % three.
  const Row rows[] = {
      {false, 10, 0, 0},   // not finished: none, however well played
      {true, 10, 10, 1},   // finished with every note missed
      {true, 100, 21, 1},  // 79 %
      {true, 10, 2, 2},    // exactly 80 %
      {true, 100, 6, 2},   // 94 %
      {true, 20, 1, 3},    // exactly 95 %
      {true, 0, 0, 3},     // no notes of the player's: nothing missed
  };
  for (const auto& r : rows)
    EXPECT_EQ(Scoring::ResultStars(r.finished, Scoring::GetAccuracy(r.passed, r.missed)), r.stars)
        << r.passed << " passed, " << r.missed << " missed";
  // Comparisons with NaN are false, so no limit is reached, yet a finished song keeps its one
  // star.
  EXPECT_EQ(Scoring::ResultStars(true, std::numeric_limits<float>::quiet_NaN()), 1);
}

TEST(Scoring, UnusedSpeedBonuses) {
  EXPECT_EQ(Scoring::GetScoreBonusBySpeed(10.5f, 8.0f), 2);
  // A speed below the other one gives 0 here, while a game speed below 1 gives a negative bonus.
  EXPECT_EQ(Scoring::GetScoreBonusBySpeed(6.0f, 8.0f), 0);
  EXPECT_EQ(Scoring::GetScoreBonusByGameSpeed(1.25f), 2);
  EXPECT_EQ(Scoring::GetScoreBonusByGameSpeed(0.85f), -1);
}
