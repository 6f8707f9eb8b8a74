#include "app/FramePacer.h"

#include <algorithm>

namespace app {

namespace {

// Frames watched before vsync is trusted, and how near the period the shortest of them must
// come: a display that holds presents never returns one much early.
constexpr int kProbeFrames = 30;
constexpr double kVsyncShare = 0.8;

FramePacer::Clock::duration toDuration(double seconds) {
  return std::chrono::duration_cast<FramePacer::Clock::duration>(
      std::chrono::duration<double>(std::max(seconds, 0.0)));
}

}  // namespace

FramePacer::FramePacer(double periodSeconds, bool vsyncClaimed, Clock::time_point start)
    : period_(toDuration(periodSeconds)),
      deadline_(start),
      lastStart_(start),
      probing_(vsyncClaimed) {}

void FramePacer::setPeriod(double periodSeconds) { period_ = toDuration(periodSeconds); }

std::optional<FramePacer::Clock::time_point> FramePacer::wakeAt() const {
  if (probing_ || vsyncPaces_) return std::nullopt;
  return deadline_;
}

double FramePacer::frameStarted(Clock::time_point now) {
  const Clock::duration sinceLast = now - lastStart_;
  lastStart_ = now;
  if (probing_) {
    // The first frame's interval holds the start-up, not a present.
    if (probed_++ > 0) shortest_ = std::min(shortest_, sinceLast);
    if (probed_ > kProbeFrames) {
      probing_ = false;
      vsyncPaces_ = std::chrono::duration<double>(shortest_).count() >=
                    kVsyncShare * std::chrono::duration<double>(period_).count();
    }
    deadline_ = now;
  } else if (now - deadline_ > period_) {
    deadline_ = now;
  }
  deadline_ += period_;
  return std::chrono::duration<double>(sinceLast).count();
}

}  // namespace app
