/*
 * Drives single tweens through the fixture's world and checks the values they write, their
 * callbacks and whether their handles are still active. A tween is created on the TweenSystem,
 * configured by chained setters, then advanced by world steps. The tests cover ending by time,
 * kill, complete and loss of the target, as well as loops, delays, ids, shakes, typed text and
 * changes made from inside callbacks. Times are mostly sums of 0.1 s frames, so expected values
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Vector3;

TEST_F(TweenTest, MovesToTheEndAndCompletesOnce) {
  int completes = 0;
  auto tw =
      tweens.move(t, Vector3{4, 0, 0}, 1).setEase(Ease::Linear).onComplete([&] { ++completes; });
  run(0.5f);
  EXPECT_NEAR(t.position().x, 2, 1e-4);
  // Runs past the 1 s end, so the overshoot must be cut to exactly 4.
  run(0.6f);
  EXPECT_EQ(t.position(), (Vector3{4, 0, 0}));
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tw.isActive());
  run(0.5f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ZeroLengthAppliesAtCreationAndCallsBackInTheSameFrame) {
  int completes = 0;
  tweens.localMove(t, Vector3{5, 1, 0}, 0).onComplete([&] { ++completes; });
  EXPECT_EQ(t.localPosition, (Vector3{5, 1, 0}));  // before any frame
  // The value is written at once, but the callback waits for the next step, which leaves time for
  // onComplete to be attached after creation.
  EXPECT_EQ(completes, 0);
  // A tween made right after starts from the zero-length tween's value.
  tweens.localMoveX(t, 10, 1).setEase(Ease::Linear);
  world.step(0.1f);
  EXPECT_EQ(completes, 1);
  run(0.4f);
  // Halfway from 5 to 10 after 0.1 + 0.4 s.
  EXPECT_NEAR(t.localPosition.x, 7.5f, 1e-4);
  EXPECT_FLOAT_EQ(t.localPosition.y, 1);
}

TEST_F(TweenTest, ZeroLengthWithDelayWaitsForIt) {
  tweens.localMoveX(t, 3, 0).setDelay(0.5f);
  EXPECT_FLOAT_EQ(t.localPosition.x, 0);
  run(0.3f);
  EXPECT_FLOAT_EQ(t.localPosition.x, 0);
  run(0.3f);
  EXPECT_FLOAT_EQ(t.localPosition.x, 3);
}

TEST_F(TweenTest, KillStopsWithoutCompleting) {
  int completes = 0;
  auto tw = tweens.localMoveX(t, 1, 1).setEase(Ease::Linear).onComplete([&] { ++completes; });
  run(0.5f);
  tw.kill();
  run(1);
  // Kill leaves the value where it was; it neither jumps to the end nor returns to the start.
  EXPECT_NEAR(t.localPosition.x, 0.5f, 1e-4);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(tw.isActive());
  tw.kill();  // a dead handle is harmless
  tw.complete();
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndFiresOnce) {
  int completes = 0;
  auto tw = tweens.localMoveX(t, 2, 1).onComplete([&] { ++completes; });
  run(0.2f);
  tw.complete();
  EXPECT_FLOAT_EQ(t.localPosition.x, 2);
  EXPECT_EQ(completes, 1);
  tw.complete();
  run(1);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, CompleteOfEndlessLoopEndsTheRunningLoop) {
  int completes = 0;
  auto tw = tweens.localMoveX(t, 1, 1).setLoops(-1, LoopType::Incremental).onComplete([&] {
    ++completes;
  });
  run(1.5f);
  tw.complete();
  // At 1.5 s the second loop is running from 1 to 2. An endless tween has no final loop, so
  // complete stops at the end of this one.
  EXPECT_FLOAT_EQ(t.localPosition.x, 2);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tw.isActive());
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
  int completes = 0, updates = 0;
  auto tw = tweens.move(t, Vector3{1, 1, 0}, 1).onUpdate([&] { ++updates; }).onComplete([&] {
    ++completes;
  });
  run(0.2f);
  const int before = updates;
  // Destroying the target ends the tween without onComplete, and no further onUpdate may run,
  // since move writes to a transform that is gone.
  world.destroyImmediate(object);
  run(2);
  EXPECT_FALSE(tw.isActive());
  EXPECT_EQ(updates, before);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, GenericTweenStopsWritingWhenItsTargetDies) {
  // The setter writes through a raw pointer to this component, so it must not run once the
  // component is destroyed. The last value is also kept in a local, because the gauge itself can't
  // be read afterwards.
  struct Gauge : engine::Component {
    float fill = 0;
  };
  float lastWritten = -1;
  auto* gauge = object->addComponent<Gauge>();
  tweens.tweenFloat(
      *gauge, [gauge] { return gauge->fill; },
      [gauge, &lastWritten](float v) { gauge->fill = lastWritten = v; }, 1, 1);
  run(0.2f);
  world.destroyImmediate(gauge);
  const float before = lastWritten;
  run(1);
  EXPECT_EQ(lastWritten, before);
}

TEST_F(TweenTest, UnscaledRunsWhenTimeIsStoppedAndScaledDoesNot) {
  auto* other = world.createObject("Other");
  tweens.localMoveX(t, 1, 1).setEase(Ease::Linear).setUpdate(true);
  tweens.localMoveX(other->transform(), 1, 1).setEase(Ease::Linear);
  // With the scale at 0, the tween set with setUpdate(true) still advances, while the other one
  // stays at its start.
  world.time().timeScale = 0;
  run(0.5f);
  EXPECT_NEAR(t.localPosition.x, 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(other->transform().localPosition.x, 0);
}

struct LoopCase {
  LoopType type;
  float at;
  float expected;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  // Two loops of 1 s end at 2 s, so the rows at 3.0 check the resting value: 1 for Restart, 0 for
  // Yoyo after coming back, 2 for Incremental. At 1.3 s Yoyo is 0.3 s into its way back: 1 - 0.3 =
  // 0.7.
  const LoopCase cases[] = {
      {LoopType::Restart, 0.5f, 0.5f},     {LoopType::Restart, 1.3f, 0.3f},
      {LoopType::Restart, 3.0f, 1.0f},     {LoopType::Yoyo, 0.5f, 0.5f},
      {LoopType::Yoyo, 1.3f, 0.7f},        {LoopType::Yoyo, 3.0f, 0.0f},
      {LoopType::Incremental, 1.3f, 1.3f}, {LoopType::Incremental, 3.0f, 2.0f},
  };
  for (const auto& c : cases) {
    // Cases share one transform, so the start is reset here, and the kill below stops an
    // unfinished tween from writing into the next case.
    t.localPosition = Vector3{};
    auto tw = tweens.localMoveX(t, 1, 1).setEase(Ease::Linear).setLoops(2, c.type);
    run(c.at);
    EXPECT_NEAR(t.localPosition.x, c.expected, 1e-3f)
        << "loop type " << static_cast<int>(c.type) << " at " << c.at;
    tw.kill();
  }
}

TEST_F(TweenTest, TwoTweensOnOnePropertyRunInCreationOrder) {
  auto first = tweens.localMoveX(t, 10, 1).setEase(Ease::Linear);
  auto second = tweens.localMoveX(t, -10, 1).setEase(Ease::Linear);
  run(0.5f);
  // The later one wrote last. It started after the first one's first write (x = 1), so it
  // runs from 1 to -10.
  EXPECT_NEAR(t.localPosition.x, -4.5f, 1e-4);
  EXPECT_TRUE(first.isActive());
  second.kill();
  run(0.2f);
  // The first keeps its own start (0) and timeline.
  EXPECT_NEAR(t.localPosition.x, 7, 1e-4);
}

TEST_F(TweenTest, DelayedTweenCapturesItsStartWhenItStarts) {
  tweens.localMoveX(t, 10, 1).setEase(Ease::Linear).setDelay(0.5f);
  run(0.3f);
  EXPECT_FLOAT_EQ(t.localPosition.x, 0);
  // Moved by hand during the delay; the tween must pick up 6 as its start, not the 0 from
  // creation. Halfway from 6 to 10 is 8.
  t.localPosition.x = 6;
  run(0.7f);  // 0.5 s into the tween from 6
  EXPECT_NEAR(t.localPosition.x, 8, 1e-3);
}

TEST_F(TweenTest, KillsByIdAndTarget) {
  auto* other = world.createObject("Other");
  auto a = tweens.localMoveX(t, 1, 1).setId("mainText");
  auto b = tweens.localMoveY(t, 1, 1).setId(7);
  auto c = tweens.localMoveX(other->transform(), 1, 1);
  EXPECT_TRUE(tweens.isTweening("mainText"));
  // kill returns how many tweens it ended, so an unknown id gives 0. Ids can be strings or
  // integers.
  EXPECT_EQ(tweens.kill("mainText"), 1);
  EXPECT_EQ(tweens.kill("other"), 0);
  EXPECT_FALSE(a.isActive());
  EXPECT_TRUE(b.isActive());
  EXPECT_EQ(tweens.kill(7), 1);
  // The tween without an id is still found through its target.
  EXPECT_TRUE(tweens.isTweening(other->transform()));
  EXPECT_EQ(tweens.killTweensOf(other->transform()), 1);
  EXPECT_FALSE(c.isActive());
  EXPECT_FALSE(tweens.isTweening(other->transform()));
}

TEST_F(TweenTest, StaleHandleDoesNotReachTheTweenThatReusedItsSlot) {
  auto old = tweens.localMoveX(t, 1, 0.1f);
  run(0.2f);
  auto fresh = tweens.localMoveY(t, 1, 1);
  // The first tween ended within the run above, so calls through its old handle must not touch the
  // newer tween.
  old.kill();
  old.setDelay(5);
  EXPECT_FALSE(old.isActive());
  EXPECT_TRUE(fresh.isActive());
}

TEST_F(TweenTest, RotatesBeyondOneTurn) {
  // 360 degrees in 4 s is 90 per second: 90 after 1 s and 315 after 3.5 s. At 5 s the second loop
  // is 1 s in, so it shows 90 again.
  tweens.localRotate(t, 360, 4).setRelative().setEase(Ease::Linear).setLoops(3);
  run(1);
  EXPECT_NEAR(t.localEulerZ, 90, 1e-3);
  run(2.5f);
  EXPECT_NEAR(t.localEulerZ, 315, 1e-2);
  run(1.5f);  // the second loop restarts from the captured start
  EXPECT_NEAR(t.localEulerZ, 90, 1e-2);
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndReturnsHome) {
  t.localEulerZ = 15;
  world.random().seed(42);
  tweens.shakeRotation(t, 1, 70, 10, 90, true);
  float largest = 0;
  // Nine frames stay inside the 1 s shake; the extra 0.2 s below takes it past its end and back to
  // 15.
  for (int i = 0; i < 9; ++i) {
    world.step(0.1f);
    largest = std::max(largest, std::fabs(t.localEulerZ - 15));
    // The small margin above 70 allows for float rounding.
    EXPECT_LE(std::fabs(t.localEulerZ - 15), 70.001f);
  }
  // Guards against a shake that keeps within the limit by not moving.
  EXPECT_GT(largest, 1);
  run(0.2f);
  EXPECT_FLOAT_EQ(t.localEulerZ, 15);
}

TEST_F(TweenTest, ShakeIsRepeatableForASeed) {
  auto sample = [&] {
    t.localPosition = Vector3{};
    // Both samples need the same seed and the same start position. killAll then keeps the first
    // shake from writing during the second sample.
    world.random().seed(7);
    tweens.shakePosition(t, 1, Vector3{1, 1, 0});
    run(0.3f);
    const Vector3 p = t.localPosition;
    tweens.killAll();
    return p;
  };
  EXPECT_EQ(sample(), sample());
}

TEST_F(TweenTest, NumberColourFadeAndText) {
  int score = 0;
  engine::Color colour{1, 0, 0, 1};
  engine::Color faded{0.2f, 0.4f, 0.6f, 1};
  std::string shown;
  tweens
      .tweenInt(
          t, [&] { return score; }, [&](int v) { score = v; }, 20, 1)
      .setEase(Ease::Linear);
  tweens
      .tweenColor(
          t, [&] { return colour; }, [&](engine::Color c) { colour = c; },
          engine::Color{0, 0, 1, 0}, 1)
      .setEase(Ease::Linear);
  tweens
      .tweenFade(
          t, [&] { return faded; }, [&](engine::Color c) { faded = c; }, 0, 1)
      .setEase(Ease::Linear);
  tweens.typeText(
      t, [&](const std::string& s) { shown = s; }, "h\xC3\xA9llo", 1);
  // Three frames of 0.15 s. The score is 20 * 0.45 = 9, and red and the fading alpha fall from 1
  // to 0.55. Of the five characters 5 * 0.45 = 2.25 are due, so two show, which is three bytes.
  run(0.45f, 0.15f);  // 0.45 s
  EXPECT_EQ(score, 9);
  EXPECT_NEAR(colour.r, 0.55f, 1e-4);
  EXPECT_NEAR(colour.b, 0.45f, 1e-4);
  EXPECT_NEAR(faded.a, 0.55f, 1e-4);
  // Fading changes alpha and leaves the colour channels alone.
  EXPECT_FLOAT_EQ(faded.r, 0.2f);
  EXPECT_EQ(shown, "h\xC3\xA9");
  run(0.6f);
  EXPECT_EQ(score, 20);
  EXPECT_EQ(shown, "h\xC3\xA9llo");
}

TEST_F(TweenTest, ZeroLengthTypingShowsTheWholeLineAtOnce) {
  std::string shown;
  bool done = false;
  tweens
      .typeText(
          t, [&](const std::string& s) { shown = s; }, "Hi there", 0)
      .onComplete([&] { done = true; });
  // Shown on creation, before a frame has run; the completion callback follows on the next step.
  EXPECT_EQ(shown, "Hi there");
  world.step(0.016f);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, DelayedCallOnUnscaledTime) {
  int calls = 0;
  world.time().timeScale = 0;
  tweens.delayedCall(
      0.3f, [&] { ++calls; }, true);
  // Runs on scaled time, which stands still here. It adds 100, so a wrong call could not be
  // mistaken for the unscaled one.
  tweens.delayedCall(0.3f, [&] { calls += 100; });
  run(0.5f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, BadDurationIsLoggedAndTreatedAsZero) {
  engine::LogCapture capture;
  tweens.localMoveX(t, 3, -1);
  // The negative duration becomes 0, so the end value is written at creation.
  EXPECT_FLOAT_EQ(t.localPosition.x, 3);
  EXPECT_TRUE(capture.contains("not valid"));
  // Without a getter and setter there is nothing to drive, so the returned handle is inactive.
  EXPECT_FALSE(tweens.tweenFloat(t, nullptr, nullptr, 1, 1).isActive());
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
  auto* other = world.createObject("Other");
  engine::Tween follow;
  tweens.localMoveX(t, 1, 0.2f).onComplete([&] {
    // This runs while the system is updating its tweens, so both adding a tween and killing others
    // must work in the middle of an update.
    follow = tweens.localMoveX(other->transform(), 2, 0.2f).setEase(Ease::Linear);
    tweens.killTweensOf(t);
  });
  // A kill that matches nothing, issued during the tween's own update, must not disturb it.
  auto self = tweens.localMoveY(t, 1, 1).onUpdate([&] { tweens.kill("none"); });
  run(0.3f);
  EXPECT_TRUE(follow.isActive());
  EXPECT_FALSE(self.isActive());  // killed by the callback above
  run(0.3f);
  EXPECT_FLOAT_EQ(other->transform().localPosition.x, 2);
}

}  // namespace
