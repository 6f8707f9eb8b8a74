#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace app {

// Paces window frames on absolute deadlines: each deadline is the one before plus a period, so
// a late wake-up shortens the next wait instead of pushing every later frame back. A frame that
// starts more than a period late (a stall, a slow load) starts the schedule again from its own
// start rather than racing through frames to catch up. When the display's vsync already holds
// presents to the period, the pacer leaves the waiting to it: two clocks out of phase would
// miss display refreshes.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // `vsyncClaimed`: the renderer says its presents wait for the display. That is trusted only
  // once the first frames show it: their typical interval is the period. A display that holds
  // presents to another rate (a virtual display's own clock, a 144 Hz screen) is not waited
  // for: `turnVsyncOff` runs once, and the pacer waits itself.
  FramePacer(double periodSeconds, bool vsyncClaimed, Clock::time_point start,
             std::function<void()> turnVsyncOff = {});

  // When the next frame may start; nothing while the display's vsync paces the frames.
  std::optional<Clock::time_point> wakeAt() const;
  // A frame starts at `now`: the real seconds since the last frame's start.
  double frameStarted(Clock::time_point now);

  void setPeriod(double periodSeconds);
  bool pacedByVsync() const { return vsyncPaces_; }

 private:
  void judgeVsync();

  Clock::duration period_;
  Clock::time_point deadline_;
  Clock::time_point lastStart_;
  bool probing_;
  bool vsyncPaces_ = false;
  std::function<void()> turnVsyncOff_;
  std::vector<Clock::duration> probed_;
};

}  // namespace app
