/*
 * Drives a countdown component frame by frame and checks what it displays, which seconds it
 * reports and when it ends. The rig owns a world holding the countdown and its text, and after
 * every frame it records the text if it changed. Callbacks given to StartRun fill two more lists,
 * one of reported seconds and one of end times. Tests that need a missing text, a preset time or
 * their own callbacks bypass parts of the rig. Time passes only through world steps, so no test
 * waits on the wall clock.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "src/gameplay/hud/TimeCountDown.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A countdown on an object with its own text, and a record of what it showed and called.
struct CountdownRig {
  engine::World world;
  engine::Text* text = nullptr;
  TimeCountDown* countdown = nullptr;
  std::vector<std::string> shown;
  std::vector<int> seconds;
  std::vector<double> endedAt;

  CountdownRig() {
    engine::GameObject* object = world.createObject("Countdown");
    text = object->addComponent<engine::Text>();
    countdown = object->addComponent<TimeCountDown>();
    step();  // first frame: the countdown takes the text of its object
  }

  // StartRun writes the first text at once, without a frame. Clearing the list after it drops what
  // the constructor's frame recorded, and record() then makes the starting value the first entry.
  void start(int total) {
    countdown->StartRun(
        total, [this](bool) { endedAt.push_back(world.time().realtimeSinceStartup); },
        [this](int value) { seconds.push_back(value); });
    shown.clear();
    record();
  }
  // Adds a text only when it differs from the last one, so a value held for sixty frames appears
  // once in the list.
  void record() {
    if (shown.empty() || shown.back() != text->text) shown.push_back(text->text);
  }
  void step(int frames = 1, double dt = kFrame) {
    for (int i = 0; i < frames; ++i) {
      world.step(dt);
      record();
    }
  }
  // Adding 0.5 rounds to the nearest frame count, so 1.5 s gives 90 frames even if the division
  // lands just below 90.
  void stepSeconds(double seconds) { step(static_cast<int>(seconds / kFrame + 0.5)); }
};

TEST(TimeCountDown, CountsDownEverySecondAndEndsOnce) {
  CountdownRig rig;
  const double startedAt = rig.world.time().realtimeSinceStartup;
  rig.start(3);
  rig.stepSeconds(6);

  EXPECT_EQ(rig.shown, (std::vector<std::string>{"3", "2", "1", "0"}));
  // The starting value 3 is displayed but not reported; the callback begins with the first second
  // that has passed.
  EXPECT_EQ(rig.seconds, (std::vector<int>{2, 1, 0}));
  ASSERT_EQ(rig.endedAt.size(), 1u);
  // Three seconds, then at most one more interval before the time is seen below zero.
  EXPECT_GT(rig.endedAt.front() - startedAt, 3.0);
  // The bound is 3 s plus one interval of 1 s, with 0.1 s to spare for frame steps.
  EXPECT_LT(rig.endedAt.front() - startedAt, 4.1);
  EXPECT_FALSE(rig.countdown->isRunning);
}

TEST(TimeCountDown, RunsOnRealTimeWhileTheGameClockIsPaused) {
  CountdownRig rig;
  // A scale of 0 freezes scaled time, so a countdown built on it would stay at 2.
  rig.world.time().timeScale = 0;
  rig.start(2);
  rig.stepSeconds(4);
  EXPECT_EQ(rig.shown, (std::vector<std::string>{"2", "1", "0"}));
  EXPECT_EQ(rig.endedAt.size(), 1u);
}

TEST(TimeCountDown, ALongFrameDropsTheWholeGapAndReportsOnlyTheNewSecond) {
  CountdownRig rig;
  rig.start(5);
  // One frame of 2.5 s takes 5 down to 2.5. The text and the callback give 3 with no call for 4,
  // while GetTime cuts the same 2.5 to 2.
  rig.step(1, 2.5);
  EXPECT_FLOAT_EQ(rig.countdown->time, 2.5f);
  EXPECT_EQ(rig.seconds, (std::vector<int>{3}));
  EXPECT_EQ(rig.text->text, "3");
  EXPECT_EQ(rig.countdown->GetTime(), 2);
}

TEST(TimeCountDown, StopKeepsTheTextAndNeverCallsTheEnd) {
  CountdownRig rig;
  rig.start(3);
  // At 1.5 s one interval has passed, so the text reads 2; the 5 s after Stop would be ample for
  // the run to end.
  rig.stepSeconds(1.5);
  rig.countdown->Stop();
  rig.stepSeconds(5);
  EXPECT_TRUE(rig.endedAt.empty());
  EXPECT_EQ(rig.text->text, "2");
  EXPECT_FALSE(rig.countdown->isRunning);
}

// The callback starts a new run from inside the end of the old one. The countdown must therefore
// not clear its running state after the callback returns, as that would cancel the new run.
TEST(TimeCountDown, AnEndCallbackThatStartsAgainKeepsItRunning) {
  CountdownRig rig;
  int ends = 0;
  rig.countdown->StartRun(
      1,
      [&](bool) {
        if (++ends == 1) rig.countdown->StartRun(2, rig.countdown->onEnd, nullptr);
      },
      nullptr);
  // The 1 s run may need one more interval to end, so it is over by about 2 s. The 2 s run then
  // ends by about 5 s, inside the 5.5 s stepped in all.
  rig.stepSeconds(2.5);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(rig.countdown->isRunning);
  rig.stepSeconds(3);
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(rig.countdown->isRunning);
}

struct TextCase {
  bool isTimeFormat;
  int seconds;
  const char* prefix;
  const char* suffix;
  const char* expected;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.expected; }

class TimeCountDownText : public ::testing::TestWithParam<TextCase> {};

TEST_P(TimeCountDownText, ShowsPrefixCountAndSuffix) {
  const TextCase& c = GetParam();
  CountdownRig rig;
  rig.countdown->isTimeFormat = c.isTimeFormat;
  rig.countdown->prefixTxt = c.prefix;
  rig.countdown->endTxt = c.suffix;
  rig.start(c.seconds);
  EXPECT_EQ(rig.text->text, c.expected);
}

// In time format the units that are zero are left out, but zero itself still shows 0sec. 90061 is
// 86400 + 3600 + 60 + 1, one of each unit. Without the format 90 stays a plain count.
INSTANTIATE_TEST_SUITE_P(Formats, TimeCountDownText,
                         ::testing::Values(TextCase{false, 3, "", "", "3"},
                                           TextCase{false, 90, "Còn ", " giây", "Còn 90 giây"},
                                           TextCase{true, 65, "", "", "1m 5sec"},
                                           TextCase{true, 90061, "<", ">", "<1d 1h 1m 1sec>"},
                                           TextCase{true, 0, "", "", "0sec"}));

TEST(TimeCountDown, ATimeSetInTheSceneStartsAtTheFirstFrameWithWholeSeconds) {
  engine::World world;
  engine::GameObject* object = world.createObject("Countdown");
  auto* text = object->addComponent<engine::Text>();
  auto* countdown = object->addComponent<TimeCountDown>();
  // The time is set before the first frame and StartRun is not called: a positive time found at
  // that frame starts the run. 2.7 is cut to 2, not rounded to 3.
  countdown->time = 2.7f;
  int ends = 0;
  countdown->onEnd = [&](bool) { ++ends; };
  world.step(kFrame);
  EXPECT_TRUE(countdown->isRunning);
  EXPECT_EQ(text->text, "2");
  for (int i = 0; i < 240; ++i) world.step(kFrame);
  EXPECT_EQ(ends, 1);
}

TEST(TimeCountDown, WithoutATextItStillCountsAndEnds) {
  engine::World world;
  auto* countdown = world.createObject("Bare")->addComponent<TimeCountDown>();
  world.step(kFrame);
  int ends = 0;
  countdown->StartRun(
      1, [&](bool) { ++ends; }, nullptr);
  countdown->setText("ignored");
  // 150 frames are 2.5 s, enough for the 1 s run and the further interval it may take to end.
  for (int i = 0; i < 150; ++i) world.step(kFrame);
  EXPECT_EQ(ends, 1);
}

TEST(TimeCountDown, SetTextShowsTheTextAsGivenAndTheFlagStopsRefreshes) {
  CountdownRig rig;
  rig.start(3);
  // The flag holds back the countdown's own refreshes only: setText still writes, and the second
  // that passes is still reported as 2.
  rig.countdown->setUpdateTextFlag(false);
  rig.countdown->setText("Sẵn sàng?");
  rig.stepSeconds(1.5);
  EXPECT_EQ(rig.text->text, "Sẵn sàng?");
  EXPECT_EQ(rig.seconds, (std::vector<int>{2}));
}

}  // namespace
}  // namespace game
