/*
 * Checks a text counter that runs from one number to another in whole steps, one per frame, and
 * calls a completion at the end. The step comes from the range, the run time and the length of the
 * latest frame, so a frame is stepped before a run starts. The tests then step frames until
 * `isRunning` drops and compare the step, the frame count and the displayed text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "src/ui/motion/NumberRunning.h"
#include "tests/ui/motion/MotionWorld.h"

namespace game::testing {
namespace {

struct Case {
  const char* name;
  double from, to;
  float time;
  double fps;
  bool dots;
  int step;
  int frames;  // updates until the run ends, the ending one included
  const char* text;
};

// The step is the range divided by the frames in the run time, cut to a whole number, and at least
// 1 in size when the ends differ. For 0 to 1000 in 1 s at 60 fps, 16.67 becomes 16; 62 updates
// reach 992 and the 63rd lands on 1000 instead of 1008. For 0 to 100 in 2 s, 0.83 becomes 1, which
// takes 100 updates.
TEST(NumberRunning, CountsInWholeStepsAndEndsOnTheTargetRunningTheCompletionOnce) {
  constexpr double kHuge = 1e300;
  const Case cases[] = {
      {"up in thousands", 0, 1000, 1, 60, true, 16, 63, "1,000"},
      {"small range", 0, 100, 2, 60, false, 1, 100, "100"},
      {"down", 500, 0, 1, 60, false, -8, 63, "0"},
      {"fraction target", 0, 2.5, 1, 60, false, 1, 3, "2.5"},
      {"equal values", 5, 5, 1, 60, false, 0, 1, "5"},
      {"time 0", 0, 1000, 0, 60, false, 1, 1, "1000"},
      {"negative time", 0, 1000, -1, 60, false, 1, 1, "1000"},
      {"tiny time", 0, 1000, 1e-30f, 60, false, 1, 1, "1000"},
      {"huge range", 0, kHuge, 1, 60, false, 1, 1, "1e+300"},
      {"NaN time", 0, 10, std::numeric_limits<float>::quiet_NaN(), 60, false, 1, 1, "10"},
      {"equal values in no time", 3, 3, 0, 60, false, 0, 1, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MotionWorld w;
    auto* counter = w.build<NumberRunning>("Score", [&](NumberRunning& n) {
      n.gameObject().addComponent<engine::Text>();
      n.isDotFormat = c.dots;
      n.prefix = "<";
      n.suffix = ">";
    });
    w.frame(1.0 / c.fps);  // the frame length the step is computed from
    int done = 0;
    counter->startRun(c.from, c.to, c.time, [&] { ++done; });
    EXPECT_EQ(counter->step, c.step);
    int frames = 0;
    // The cap turns a run that never ends into a failed frame count instead of a hang.
    while (counter->isRunning && frames < 10000) {
      w.frame(1.0 / c.fps);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(done, 1) << "the completion runs once";
    EXPECT_EQ(counter->numFrom, c.to);
    EXPECT_EQ(counter->text->text, std::string("<") + c.text + ">");
    w.run(0.1);
    EXPECT_EQ(done, 1) << "and not again";
  }
}

TEST(NumberRunning, ACountDownPassesItsLastStepBeforeShowingTheTarget) {
  MotionWorld w;
  auto* counter = w.build<NumberRunning>(
      "Score", [](NumberRunning& n) { n.gameObject().addComponent<engine::Text>(); });
  w.frame();
  counter->startRun(500, 0, 1, {});
  std::vector<std::string> shown;
  while (counter->isRunning) {
    w.frame();
    shown.push_back(counter->text->text);
  }
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], "492");
  // 62 steps of 8 take 500 down to 4; the next would pass below 0, so the target is shown instead.
  EXPECT_EQ(shown[shown.size() - 2], "4");
  EXPECT_EQ(shown.back(), "0");
}

TEST(NumberRunning, ShowsNothingBeforeARunAndACompletionMayStartTheNextOne) {
  MotionWorld w;
  auto* counter = w.build<NumberRunning>("Score", [](NumberRunning& n) {
    n.gameObject().addComponent<engine::Text>()->text = "scene text";
  });
  w.run(0.2);
  EXPECT_EQ(counter->text->text, "scene text");
  int second = 0;
  // The completion calls back into the counter that is just ending its run, so ending the first
  // run must not wipe out the state of the second.
  counter->startRun(0, 3, 0, [&] { counter->startRun(10, 12, 0, [&] { ++second; }); });
  w.run(0.2);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(counter->text->text, "12");
}

}  // namespace
}  // namespace game::testing
