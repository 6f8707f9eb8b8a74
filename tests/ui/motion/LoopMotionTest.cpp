/*
 * Steps five looping motion components through simulated time and checks the poses they leave on
 * their transforms. Each test builds its own world, sets the component's fields before it wakes,
 * then advances frames and reads position, scale or rotation back. Periodic motion is checked at
 * exact moments where the timing is fixed, and by the lowest, highest or widest value seen over
 * many frames where it is not. The turn and shake tests also count the live tweens, to catch
 * duplicates or leftovers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "src/song/beat/BPMTick.h"
#include "src/ui/motion/ImageScaleTick.h"
#include "src/ui/motion/MovingLoop.h"
#include "src/ui/motion/MovingLopUI.h"
#include "src/ui/motion/RotationLoop.h"
#include "src/ui/motion/ShakeRandom.h"
#include "tests/ui/motion/MotionWorld.h"

namespace game::testing {
namespace {

TEST(RotationLoop, TurnsThroughTheAngleAQuarterPerQuarterPeriod) {
  // At 4 s per turn a frame of 1/60 s turns 1.5 degrees, so the tolerance of 2 allows for about
  // one frame of drift.
  MotionWorld w;
  auto* loop = w.build<RotationLoop>("Disc", [](RotationLoop& r) {
    r.timePerLoop = 4;
    r.transform().localEulerZ = 30;
  });
  w.run(1.0);
  EXPECT_NEAR(loop->transform().localEulerZ, 120, 2) << "a quarter turn on top of its own angle";
  w.run(1.0);
  EXPECT_NEAR(loop->transform().localEulerZ, 210, 2);
  w.run(2.5);
  // 4.5 s in total is 405 degrees on top of 30, so 435, or 75 after the full turn is taken off.
  // The fmod accepts an angle that keeps growing as well as one that wraps.
  EXPECT_NEAR(std::fmod(loop->transform().localEulerZ, 360.0f), 75, 2) << "the next turn";
  loop->gameObject().setActive(false);
  loop->gameObject().setActive(true);
  w.frame();
  EXPECT_EQ(w.tweens.activeCount(), 1u) << "enabling again does not start a second turn";
}

TEST(MovingLoop, StaysWithinItsRangeWhateverItsStartAndKeepsYAndZ) {
  for (float speed : {2.0f, -5.0f, 0.0f}) {
    SCOPED_TRACE(speed);
    MotionWorld w;
    auto* swing = w.build<MovingLoop>("Cloud", [&](MovingLoop& m) {
      m.speed = speed;
      // The start at x 50 lies far outside the range of -3 to 3. The first frame is sampled too,
      // so the component must bring x into range at once, even at speed 0.
      m.transform().localPosition = {50, 4, 1};
    });
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 400; ++i) {
      w.frame(i % 3 == 0 ? 0.05 : kFrame);  // uneven frames
      const engine::Vector3 at = swing->transform().position();
      ASSERT_TRUE(std::isfinite(at.x)) << "frame " << i;
      lowest = std::min(lowest, at.x);
      highest = std::max(highest, at.x);
      ASSERT_FLOAT_EQ(at.y, 4);
      ASSERT_FLOAT_EQ(at.z, 1);
    }
    EXPECT_GE(lowest, -3.0f);
    EXPECT_LE(highest, 3.0f);
    if (speed != 0) {
      EXPECT_GT(highest - lowest, 5.0f) << "it swings across the range";
    }
  }
}

TEST(MovingLopUI, SwingsTheAnchoredXOfItsRectangle) {
  MotionWorld w;
  auto* swing = w.build<MovingLopUI>(
      "Badge",
      [](MovingLopUI& m) {
        // The final `true` of this build call makes the transform a rectangle, which gives it an
        // anchored position. With range 40 the full swing is 80 wide, and 5 s of frames must cover
        // more than 60 of it.
        m.range = 40;
        m.transform().setAnchoredPosition({300, -12});
      },
      true);
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 300; ++i) {
    w.frame();
    const engine::Vector2 at = swing->transform().anchoredPosition();
    lowest = std::min(lowest, at.x);
    highest = std::max(highest, at.x);
    ASSERT_FLOAT_EQ(at.y, -12);
  }
  EXPECT_GE(lowest, -40.0f);
  EXPECT_LE(highest, 40.0f);
  EXPECT_GT(highest - lowest, 60.0f);
}

TEST(ImageScaleTick, EachBeatGrowsToItsScaleAndBackAndABeatMidPunchStartsFromRest) {
  MotionWorld w;
  auto* punch = w.build<ImageScaleTick>("Logo", [](ImageScaleTick& s) {
    s.scale = {1.5f, 1.2f};
    s.time = 0.2f;
    s.transform().localScale = {1, 1, 1};
  });
  w.frame();
  // The punch takes 0.2 s each way. The second Tick comes 0.1 s into the way back, when 0.1 s of
  // that tween is left; if it survived, it would drag x below 1.5 by the next check.
  punch->Tick(120);
  EXPECT_FLOAT_EQ(punch->transform().localScale.z, 0);
  w.run(0.2);
  EXPECT_NEAR(punch->transform().localScale.x, 1.5f, 1e-3f);
  EXPECT_NEAR(punch->transform().localScale.y, 1.2f, 1e-3f);
  w.run(0.1);
  EXPECT_LT(punch->transform().localScale.x, 1.5f) << "on its way back";
  punch->Tick(120);
  EXPECT_FLOAT_EQ(punch->transform().localScale.x, 1) << "a new beat starts from rest";
  w.run(0.2);
  EXPECT_NEAR(punch->transform().localScale.x, 1.5f, 1e-3f) << "the old way back no longer pulls";
  w.run(0.25);
  EXPECT_NEAR(punch->transform().localScale.x, 1, 1e-3f);
}

TEST(ImageScaleTick, ABeatClockThatListsTheObjectDrivesIt) {
  MotionWorld w;
  auto* punch = w.build<ImageScaleTick>("Logo", [](ImageScaleTick& s) {
    s.scale = {2, 2};
    s.time = 0.1f;
  });
  w.build<BPMTick>("Clock", [&](BPMTick& clock) {
    // 120 beats a minute is one every 0.5 s, so 90 frames (1.5 s) span several beats. The growth
    // is latched frame by frame because a peak lasts too briefly to be hit by one check at the
    // end.
    clock.bpm = 120;
    clock.listTick = {&punch->gameObject()};
  });
  bool grew = false;
  for (int i = 0; i < 90; ++i) {
    w.frame();
    grew = grew || punch->transform().localScale.x > 1.5f;
  }
  EXPECT_TRUE(grew);
}

TEST(ShakeRandom, PausesARandomIntervalThenShakesAndItsTweensEndWithIt) {
  MotionWorld w;
  w.world.random().seed(7);
  auto* shake = w.build<ShakeRandom>("Bell", [](ShakeRandom&) {});
  w.frame();
  EXPECT_GE(shake->shakeInterval, 3.0f);
  EXPECT_LE(shake->shakeInterval, 6.0f);
  const float interval = shake->shakeInterval;
  // Stops just short of the end of the pause; the 30 frames (0.5 s) that follow then reach into
  // the shake.
  w.run(interval - 0.1);
  EXPECT_FLOAT_EQ(shake->transform().localEulerZ, 0) << "still in the pause";
  float widest = 0;
  for (int i = 0; i < 30; ++i) {
    w.frame();
    widest = std::max(widest, std::fabs(shake->transform().localEulerZ));
  }
  EXPECT_GT(widest, 5.0f) << "the shake turns it";
  w.world.destroy(shake);
  w.frame();
  EXPECT_EQ(w.tweens.activeCount(), 0u);
}

}  // namespace
}  // namespace game::testing
