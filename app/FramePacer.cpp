#include "app/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Frames watched before vsync is trusted, and how near the period their median interval must
// come: a 59.94 Hz display paces a 60 fps game, a 63 Hz one does not.
constexpr size_t kProbeFrames = 30;
constexpr double kVsyncTolerance = 0.02;

FramePacer::Clock::duration toDuration(double seconds) {
  return std::chrono::duration_cast<FramePacer::Clock::duration>(
      std::chrono::duration<double>(std::max(seconds, 0.0)));
}

double seconds(FramePacer::Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

FramePacer::FramePacer(double periodSeconds, bool vsyncClaimed, Clock::time_point start,
                       std::function<void()> turnVsyncOff)
    : period_(toDuration(periodSeconds)),
      deadline_(start),
      lastStart_(start),
      probing_(vsyncClaimed),
      turnVsyncOff_(std::move(turnVsyncOff)) {
  if (probing_) probed_.reserve(kProbeFrames + 1);
}

void FramePacer::setPeriod(double periodSeconds) { period_ = toDuration(periodSeconds); }

std::optional<FramePacer::Clock::time_point> FramePacer::wakeAt() const {
  if (probing_ || vsyncPaces_) return std::nullopt;
  return deadline_;
}

double FramePacer::frameStarted(Clock::time_point now) {
  const Clock::duration sinceLast = now - lastStart_;
  lastStart_ = now;
  if (probing_) {
    probed_.push_back(sinceLast);
    // The first interval holds the start-up, not a present.
    if (probed_.size() > kProbeFrames) judgeVsync();
    deadline_ = now;
  } else if (now - deadline_ > period_) {
    deadline_ = now;
  }
  deadline_ += period_;
  // Frames that did not wait (a headless run) owe no waiting: at most a period from now.
  if (deadline_ - now > period_) deadline_ = now + period_;
  return seconds(sinceLast);
}

void FramePacer::judgeVsync() {
  probing_ = false;
  std::vector<Clock::duration> intervals(probed_.begin() + 1, probed_.end());
  const auto middle = intervals.begin() + static_cast<std::ptrdiff_t>(intervals.size() / 2);
  std::nth_element(intervals.begin(), middle, intervals.end());
  const double period = seconds(period_);
  vsyncPaces_ = std::fabs(seconds(*middle) - period) <= kVsyncTolerance * period;
  if (!vsyncPaces_ && turnVsyncOff_) turnVsyncOff_();
  probed_.clear();
}

}  // namespace app
