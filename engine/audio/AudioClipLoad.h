#pragma once

#include <memory>
#include <string>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/core/AsyncOperation.h"

namespace engine {

// Decodes a clip on a worker thread. A missing file fails inside the constructor, so
// callers can check error() right after creation; decode failures show once isDone().
class AudioClipLoad : public AsyncOperation {
 public:
  explicit AudioClipLoad(std::string path);
  ~AudioClipLoad() override;
  AudioClipLoad(const AudioClipLoad&) = delete;
  AudioClipLoad& operator=(const AudioClipLoad&) = delete;

  const std::string& path() const { return path_; }
  // Null until done, and null when the load failed.
  std::shared_ptr<AudioClip> clip() const;
  // Empty until done and on success.
  const std::string& error() const;
  bool failed() const { return !error().empty(); }

 private:
  void run();

  std::string path_;
  std::shared_ptr<AudioClip> clip_;
  std::string error_;
  std::thread worker_;
};

}  // namespace engine
