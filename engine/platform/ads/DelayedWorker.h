#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

// One background thread that runs jobs after a delay, in due order. Jobs still waiting when it
// is destroyed are dropped; a running job is waited for.
class DelayedWorker {
 public:
  DelayedWorker();
  ~DelayedWorker();
  DelayedWorker(const DelayedWorker&) = delete;
  DelayedWorker& operator=(const DelayedWorker&) = delete;

  // A job waits at most a day; a negative or NaN delay runs it as soon as possible.
  static constexpr double kMaxDelaySeconds = 24 * 3600;
  void after(double seconds, std::function<void()> job);
  // Jobs queued and not yet started.
  size_t pending() const;

 private:
  using Clock = std::chrono::steady_clock;
  void run(std::stop_token stop);

  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::multimap<Clock::time_point, std::function<void()>> jobs_;
  std::jthread thread_;  // last: starts after the queue exists, stops before it goes
};

}  // namespace engine
