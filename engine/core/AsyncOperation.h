#pragma once

#include <atomic>
#include <memory>

namespace engine {

// Something that finishes over several frames (a scene, a resource, a clip, a download).
// Routines can wait on it; callers poll isDone() and progress().
class AsyncOperation {
 public:
  // `besideFrames`: its work runs on a thread, the disk or the network rather than in the
  // frames themselves, so it takes real time; the running world counts it until it finishes.
  explicit AsyncOperation(bool besideFrames = true);
  virtual ~AsyncOperation();
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  virtual bool isDone() const { return done_.load(); }
  virtual float progress() const { return progress_.load(); }

 protected:
  void setProgress(float value) { progress_.store(value); }
  void finish();

 private:
  // The count of the world it was made in; shared, as a worker may finish after that world.
  std::shared_ptr<std::atomic<int>> unfinished_;
  std::atomic<bool> done_{false};
  std::atomic<float> progress_{0.0f};
};

}  // namespace engine
