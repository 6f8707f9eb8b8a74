#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work posted from other threads (ad callbacks, downloads, analysis) runs on the main thread
// when the frame loop drains the queue, before any update.
class Dispatcher {
 public:
  void post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }

  void drain() {
    {
      std::lock_guard lock(mutex_);
      running_.swap(queue_);
    }
    for (auto& work : running_) work();
    running_.clear();
  }

  size_t pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  std::vector<std::function<void()>> running_;
};

}  // namespace engine
