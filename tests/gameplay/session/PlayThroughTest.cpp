#include <gtest/gtest.h>

#include <functional>

#include "tests/gameplay/session/SessionTestWorld.h"

namespace game {
namespace {

using testing::SessionWorld;

// The fixture chart played with the real song clock: notes at 1.0 (lane 0), 1.5 (opponent,
// lane 1), 2.0 (lane 2), 2.5 (lane 3), 3.0 (lane 1, 0.5 s long) and 4.0 (lane 0); each meets
// the line 0.225 s after its chart time.
class PlayThrough : public ::testing::Test {
 protected:
  void SetUp() override {
    w.controller->OnStartAnimationDone();
    w.loadSong();
    ASSERT_GT(w.framesUntil([&] { return w.musicPlaying(); }, 600), 0);
  }
  float music() { return w.controller->musicController->GetCurrentTimePlay(); }
  void until(float t) {
    ASSERT_GT(w.framesUntil([&] { return music() >= t; }, 600), 0) << t;
  }
  SessionWorld w;
};

TEST_F(PlayThrough, KnownSequenceGivesScoreAccuracyAndHealth) {
  until(1.225f - 1.5f / 60);
  w.down(0, w.laneX(0));
  w.frame();
  w.up(0, w.laneX(0));
  EXPECT_EQ(w.controller->score, 5) << "PERFECT at combo 1";

  until(2.225f + 0.15f);  // late by 1.2 units
  w.down(0, w.laneX(2));
  w.frame();
  w.up(0, w.laneX(2));
  EXPECT_EQ(w.controller->score, 9) << "GOOD: 2 + 1 + 1";
  EXPECT_EQ(w.controller->comboCount, 0);

  until(3.225f - 1.0f / 60);  // lane 3 at 2.5 passes untouched; hold the long note
  EXPECT_EQ(w.controller->missCount, 1);
  w.down(1, w.laneX(1));
  w.frames(50);
  EXPECT_EQ(w.controller->score, 16) << "held to its top: ceil(4 / 1.6) + 3 + 1";
  w.up(1, w.laneX(1));

  until(3.9f);
  w.down(2, w.laneX(3));  // an empty lane at the line
  w.frame();
  w.up(2, w.laneX(3));

  until(4.225f - 1.5f / 60);
  w.down(0, w.laneX(0));
  w.frame();
  w.up(0, w.laneX(0));
  until(5.2f);

  EXPECT_EQ(w.controller->score, 21);
  EXPECT_EQ(w.controller->missCount, 1);
  EXPECT_EQ(w.controller->perfectCount, 3);
  EXPECT_EQ(w.controller->playerBoxPassCount, 5);
  EXPECT_EQ(w.controller->boxPassCount, 6);
  EXPECT_FLOAT_EQ(w.controller->GetAccuracy(), 80.0f);
  EXPECT_FLOAT_EQ(w.controller->GetPerfectPercent(), 60.0f);
  // 15 +1 +1 -2 (miss) +1 +1 (long end) -2 (wrong tap) +1.
  EXPECT_EQ(w.health().health, 16);
  EXPECT_EQ(w.controller->boxSquarePool.usedObjects().size(), 0u);
}

}  // namespace
}  // namespace game
