#pragma once

#include <memory>
#include <mutex>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Resources;

// An asynchronous resource load: done once the file is read and loaded; `result` is the
// resource, or empty when it was not found or did not load.
template <class T>
class ResourceRequest : public AsyncOperation {
 public:
  std::shared_ptr<T> result() const {
    std::lock_guard lock(mutex_);
    return result_;
  }

 private:
  friend class Resources;
  void complete(std::shared_ptr<T> value) {
    {
      std::lock_guard lock(mutex_);
      result_ = std::move(value);
    }
    finish();
  }
  void report(float value) { setProgress(value); }

  mutable std::mutex mutex_;
  std::shared_ptr<T> result_;
};

}  // namespace engine
