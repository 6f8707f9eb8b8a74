#pragma once

#include <atomic>

namespace engine {

// Something that finishes over several frames (a scene, a resource, a clip, a download).
// Routines can wait on it; callers poll isDone() and progress().
class AsyncOperation {
 public:
  // `besideFrames`: its work runs on a thread, the disk or the network rather than in the
  // frames themselves, so it takes real time.
  explicit AsyncOperation(bool besideFrames = true) : besideFrames_(besideFrames) {
    if (besideFrames_) unfinished_.fetch_add(1);
  }
  virtual ~AsyncOperation() {
    if (besideFrames_ && !done_.load()) unfinished_.fetch_sub(1);
  }
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  virtual bool isDone() const { return done_.load(); }
  virtual float progress() const { return progress_.load(); }

  // Operations of the process whose work runs beside the frames and has not finished: what a
  // run that steps faster than real time waits for in real time.
  static int unfinishedBesideFrames() { return unfinished_.load(); }

 protected:
  void setProgress(float value) { progress_.store(value); }
  void finish() {
    progress_.store(1.0f);
    if (!done_.exchange(true) && besideFrames_) unfinished_.fetch_sub(1);
  }

 private:
  static inline std::atomic<int> unfinished_{0};
  const bool besideFrames_;
  std::atomic<bool> done_{false};
  std::atomic<float> progress_{0.0f};
};

}  // namespace engine
