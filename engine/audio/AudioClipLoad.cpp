/*
 * Runs AudioClip::decodeFile on a thread of its own and holds the clip or the error until the
 * operation is done.
 */
#include "engine/audio/AudioClipLoad.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

AudioClipLoad::AudioClipLoad(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path_, ec)) {
    error_ = "Audio file not found: " + path_;
    logError("{}", error_);
    finish();
    return;
  }
  worker_ = std::thread([this] { run(); });
}

AudioClipLoad::~AudioClipLoad() {
  // Waits for a running decode, since the worker uses this object's members; after a missing file
  // no thread was started.
  if (worker_.joinable()) worker_.join();
}

void AudioClipLoad::run() {
  std::string error;
  std::shared_ptr<AudioClip> clip;
  // Nothing may leave the worker: an exception here would end the program.
  try {
    clip = AudioClip::decodeFile(path_, error);
  } catch (const std::exception& failure) {
    error = "Cannot decode audio file " + path_ + ": " + failure.what();
  }
  if (!clip) {
    logError("{}", error);
    error_ = std::move(error);
  }
  clip_ = std::move(clip);
  // Must stay last: clip() and error() hand out the fields only once isDone().
  finish();
}

std::shared_ptr<AudioClip> AudioClipLoad::clip() const { return isDone() ? clip_ : nullptr; }

const std::string& AudioClipLoad::error() const {
  // error() returns a reference, so the empty text needs static lifetime.
  static const std::string kNone;
  return isDone() ? error_ : kNone;
}

}  // namespace engine
