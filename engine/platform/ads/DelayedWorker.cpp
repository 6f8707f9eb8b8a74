/*
 * Keeps jobs in a map sorted by due time, which callers fill through `after` and one thread
 * empties in `run`. The mutex guards the map, and the condition variable wakes the thread for a
 * new job or a stop.
 */
#include "engine/platform/ads/DelayedWorker.h"

#include <algorithm>

namespace engine {

DelayedWorker::DelayedWorker() : thread_([this](std::stop_token stop) { run(stop); }) {}

DelayedWorker::~DelayedWorker() {
  thread_.request_stop();
  wake_.notify_all();
}

void DelayedWorker::after(double seconds, std::function<void()> job) {
  // Clamped first: a delay past the clock's range (or NaN) would be an undefined conversion.
  const double delay = seconds > 0 ? std::min(seconds, kMaxDelaySeconds) : 0.0;
  const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(delay));
  {
    std::lock_guard lock(mutex_);
    // Jobs with equal due times keep the order in which they were queued.
    jobs_.emplace(due, std::move(job));
  }
  wake_.notify_all();
}

size_t DelayedWorker::pending() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

void DelayedWorker::run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    if (jobs_.empty()) {
      wake_.wait(lock, stop, [this] { return !jobs_.empty(); });
      continue;
    }
    const auto due = jobs_.begin()->first;
    if (Clock::now() < due) {
      // Wakes early only for a stop or a job due sooner; the loop then picks the new front.
      wake_.wait_until(lock, stop, due,
                       [this, due] { return !jobs_.empty() && jobs_.begin()->first < due; });
      continue;
    }
    auto job = std::move(jobs_.begin()->second);
    jobs_.erase(jobs_.begin());
    // Unlocked while the job runs, so it can itself call `after`.
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace engine
