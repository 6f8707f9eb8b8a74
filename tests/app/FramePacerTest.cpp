// The window's frame pacing on a made-up clock: wake-ups that come late, a stall, and a display
// whose vsync does or does not hold the presents.
#include <gtest/gtest.h>

#include <chrono>

#include "app/FramePacer.h"

namespace {

using Clock = app::FramePacer::Clock;
using std::chrono::microseconds;

constexpr double kPeriod = 1.0 / 60;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Runs `frames` frames that each wake `late` after their deadline; the time of the last start.
Clock::time_point runLate(app::FramePacer& pacer, Clock::time_point now, int frames,
                          microseconds late) {
  for (int i = 0; i < frames; ++i) {
    now = *pacer.wakeAt() + late;
    pacer.frameStarted(now);
  }
  return now;
}

TEST(FramePacer, LateWakeUpsDoNotAddUp) {
  for (const microseconds late : {microseconds(0), microseconds(80), microseconds(700)}) {
    const Clock::time_point start{};
    app::FramePacer pacer(kPeriod, false, start);
    pacer.frameStarted(start);
    const Clock::time_point last = runLate(pacer, start, 600, late);
    // 600 periods and the last wake-up's own lateness: 60 frames a second, not fewer.
    EXPECT_NEAR(seconds(last - start), 600 * kPeriod + seconds(late), 1e-5) << late.count();
  }
}

TEST(FramePacer, AFrameLateByLessThanAPeriodKeepsTheSchedule) {
  const Clock::time_point start{};
  app::FramePacer pacer(kPeriod, false, start);
  pacer.frameStarted(start);
  const Clock::time_point due = *pacer.wakeAt();
  pacer.frameStarted(due + microseconds(5000));
  EXPECT_NEAR(seconds(*pacer.wakeAt() - due), kPeriod, 1e-6) << "one period after the due time";
}

TEST(FramePacer, AfterAStallTheScheduleStartsAgainFromNow) {
  const Clock::time_point start{};
  app::FramePacer pacer(kPeriod, false, start);
  pacer.frameStarted(start);
  const Clock::time_point resumed = *pacer.wakeAt() + microseconds(250000);
  EXPECT_NEAR(pacer.frameStarted(resumed), 0.25 + kPeriod, 1e-5);
  // One period after the stalled frame, not a burst of frames catching up.
  EXPECT_NEAR(seconds(*pacer.wakeAt() - resumed), kPeriod, 1e-6);
}

TEST(FramePacer, FramesThatRanWithoutWaitingLeaveNoWaitBehind) {
  // A headless run steps 600 frames in 60 ms without waiting, then has a load to wait for.
  Clock::time_point now{};
  app::FramePacer pacer(kPeriod, false, now);
  for (int i = 0; i < 600; ++i) {
    now += microseconds(100);
    pacer.frameStarted(now);
  }
  EXPECT_LE(seconds(*pacer.wakeAt() - now), kPeriod + 1e-6)
      << "one period from now, not the ten seconds the frames stood for";
}

TEST(FramePacer, WaitsOnlyWhenTheDisplayDoesNotHoldPresentsToThePeriod) {
  struct Case {
    const char* display;
    bool claimed;
    microseconds present;  // how long a frame's present takes to come back
    bool pacedByVsync;
  };
  for (const Case& c :
       {Case{"vsync at 60 Hz", true, microseconds(16667), true},
        Case{"vsync at 59.94 Hz", true, microseconds(16683), true},
        Case{"a virtual display's own 63 Hz", true, microseconds(15888), false},
        Case{"vsync at 144 Hz", true, microseconds(6944), false},
        Case{"vsync claimed, presents return at once", true, microseconds(900), false},
        Case{"no vsync", false, microseconds(900), false}}) {
    Clock::time_point now{};
    int turnedOff = 0;
    app::FramePacer pacer(kPeriod, c.claimed, now, [&turnedOff] { ++turnedOff; });
    pacer.frameStarted(now);
    for (int i = 0; i < 40; ++i) {
      const auto wake = pacer.wakeAt();
      now = wake ? std::max(*wake, now + c.present) : now + c.present;
      pacer.frameStarted(now);
    }
    EXPECT_EQ(pacer.pacedByVsync(), c.pacedByVsync) << c.display;
    EXPECT_EQ(pacer.wakeAt().has_value(), !c.pacedByVsync) << c.display;
    EXPECT_EQ(turnedOff, c.claimed && !c.pacedByVsync ? 1 : 0)
        << c.display << ": a vsync that is not waited for is switched off, once";
    if (!c.pacedByVsync) {
      const Clock::time_point from = now;
      now = runLate(pacer, now, 60, microseconds(0));
      EXPECT_NEAR(seconds(now - from), 1.0, 1e-5) << c.display;
    }
  }
}

}  // namespace
