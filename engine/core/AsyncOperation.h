#pragma once

#include <atomic>

namespace engine {

// Something that finishes over several frames (a scene, a resource, a clip, a download).
// Routines can wait on it; callers poll isDone() and progress().
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool isDone() const { return done_.load(); }
  virtual float progress() const { return progress_.load(); }

 protected:
  void setProgress(float value) { progress_.store(value); }
  void finish() {
    progress_.store(1.0f);
    done_.store(true);
  }

 private:
  std::atomic<bool> done_{false};
  std::atomic<float> progress_{0.0f};
};

}  // namespace engine
