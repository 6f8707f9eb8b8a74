/*
 * Builds sequences from tweens, intervals and callbacks, steps the fixture's world by hand, and
 * compares transform values and the callback log with the expected timeline. Entries are appended
 * one after another, joined to the previous one or inserted at a set time, and must be added
 * before the sequence starts. Loops, yoyo playback, killing by target and early completion act on
 * the sequence as a whole.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;

TEST_F(TweenTest, SequenceRunsTweenIntervalAndCallbackInOrder) {
  auto seq = tweens.sequence()
                 .append(tweens.localMoveX(t, 1, 1).setEase(Ease::Linear).onComplete([&] {
                   log.push_back("moved");
                 }))
                 .appendInterval(0.5f)
                 .appendCallback([&] { log.push_back("callback"); })
                 .onComplete([&] { log.push_back("done"); });
  // 1 s of movement plus the 0.5 s interval; the callback takes no time.
  EXPECT_FLOAT_EQ(seq.duration(), 1.5f);
  run(0.5f);
  EXPECT_NEAR(t.localPosition.x, 0.5f, 1e-4);
  // At 1.2 s the move has ended but the interval lasts until 1.5 s, so the callback is still
  // waiting.
  run(0.7f);
  EXPECT_FLOAT_EQ(t.localPosition.x, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"moved"}));
  run(0.4f);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "callback", "done"}));
  run(1);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenTest, SequenceJoinAndInsertShareTheTimeline) {
  tweens.sequence()
      .append(tweens.localMoveX(t, 1, 1).setEase(Ease::Linear))
      .join(tweens.localMoveY(t, 2, 1).setEase(Ease::Linear))
      .insert(0.5f, tweens.scale(t, 3, 0.5f).setEase(Ease::Linear));
  // The joined tween starts at 0 with the appended one, so both are halfway: x = 0.5, y = 1.
  run(0.5f);
  EXPECT_NEAR(t.localPosition.x, 0.5f, 1e-4);
  EXPECT_NEAR(t.localPosition.y, 1, 1e-4);
  EXPECT_FLOAT_EQ(t.localScale.x, 1);  // not reached yet
  run(0.2f);
  // At 0.7 s the scale tween is 0.2 s into its 0.5 s: 1 + (3 - 1) * 0.4 = 1.8.
  EXPECT_NEAR(t.localScale.x, 1.8f, 1e-3);
}

TEST_F(TweenTest, EndlessSequenceRepeatsItsCallbackUntilItsTargetIsKilled) {
  int beeps = 0;
  tweens.sequence()
      .appendInterval(0.25f)
      .appendCallback([&] { ++beeps; })
      .setLoops(-1)
      .setTarget(*object);
  // Four intervals of 0.25 s fit in 1 s; the fourth beep falls on the last frame.
  run(1.0f, 0.05f);
  EXPECT_EQ(beeps, 4);
  EXPECT_TRUE(tweens.isTweening(*object));
  tweens.killTweensOf(*object);
  run(1.0f, 0.05f);
  EXPECT_EQ(beeps, 4);
}

TEST_F(TweenTest, RestartingSequenceRewindsItsTweens) {
  tweens.sequence()
      .append(tweens.localMoveX(t, 1, 1).setEase(Ease::Linear))
      .append(tweens.localMoveX(t, 3, 1).setEase(Ease::Linear))
      .setLoops(2);
  run(1.5f);
  EXPECT_NEAR(t.localPosition.x, 2, 1e-3);
  run(1.0f);  // 0.5 s into the second loop
  // The second loop runs from 0 to 1 again, not from the 3 where the first loop ended.
  EXPECT_NEAR(t.localPosition.x, 0.5f, 1e-3);
}

TEST_F(TweenTest, YoyoSequencePlaysBack) {
  tweens.sequence()
      .append(tweens.localMoveX(t, 2, 1).setEase(Ease::Linear))
      .setLoops(2, LoopType::Yoyo);
  // Half a second into the way back from 2 to 0, so x = 1.
  run(1.5f);
  EXPECT_NEAR(t.localPosition.x, 1, 1e-3);
  run(1);
  EXPECT_FLOAT_EQ(t.localPosition.x, 0);
}

TEST_F(TweenTest, ZeroLengthTweenInASequenceWaitsForItsTurn) {
  tweens.sequence()
      .append(tweens.localMoveX(t, 4, 1).setEase(Ease::Linear))
      .append(tweens.localMoveX(t, 10, 0));
  EXPECT_FLOAT_EQ(t.localPosition.x, 0);  // the early write was undone
  run(0.5f);
  EXPECT_NEAR(t.localPosition.x, 2, 1e-4);  // the first tween started from 0
  run(0.6f);
  EXPECT_FLOAT_EQ(t.localPosition.x, 10);
}

TEST_F(TweenTest, StartedSequenceRefusesNewEntries) {
  engine::LogCapture capture;
  auto seq = tweens.sequence().appendInterval(1);
  // The first step starts the sequence, and from then on its entries are fixed.
  world.step(0.1f);
  seq.appendCallback([&] { log.push_back("late"); });
  EXPECT_TRUE(capture.contains("cannot change"));
  tweens.localMoveX(t, 1, 1).append(tweens.localMoveY(t, 1, 1));
  EXPECT_TRUE(capture.contains("need a sequence"));
  run(1);
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, CompletingASequenceRunsEveryRemainingStep) {
  int completes = 0;
  auto seq = tweens.sequence()
                 .append(tweens.localMoveX(t, 1, 1))
                 .appendCallback([&] { log.push_back("cb"); })
                 .append(tweens.localMoveY(t, 5, 1))
                 .onComplete([&] { ++completes; });
  world.step(0.1f);
  // Completing early still applies the end values of both tweens and runs the callback between
  // them once.
  seq.complete();
  EXPECT_FLOAT_EQ(t.localPosition.x, 1);
  EXPECT_FLOAT_EQ(t.localPosition.y, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"cb"}));
  EXPECT_EQ(completes, 1);
}

}  // namespace
