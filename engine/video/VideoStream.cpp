#include "engine/video/VideoStream.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Frame times are sums of exact ticks, music times are not: a frame counts as due this close.
constexpr double kEpsilon = 1e-6;
// A move ahead further than this seeks instead of decoding every frame on the way.
constexpr double kJumpAhead = 1.0;
// A waiting caller gives up after this; the worker is then stuck on a broken stream.
constexpr auto kWaitLimit = std::chrono::seconds(2);
// Laps are counted as doubles; a clock this far on is no play session.
constexpr double kMaxLaps = 1e6;

}  // namespace

VideoStream::VideoStream(std::unique_ptr<VideoReader> reader, bool looping)
    : reader_(std::move(reader)),
      info_(reader_->info()),
      frameLength_(1.0 / info_.frameRate),
      looping_(looping) {
  const size_t bytes = static_cast<size_t>(pitch()) * static_cast<size_t>(info_.height);
  for (Slot& slot : slots_) slot.pixels.resize(bytes);
  worker_ = std::thread([this] { run(); });
}

VideoStream::~VideoStream() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void VideoStream::setLooping(bool looping) {
  std::lock_guard lock(mutex_);
  looping_ = looping;
}

std::uint64_t VideoStream::dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void VideoStream::popFront() {
  read_ = (read_ + 1) % kFramesAhead;
  --count_;
  changed_.notify_all();
}

std::optional<VideoStream::Frame> VideoStream::take(double time, bool wait) {
  std::unique_lock lock(mutex_);
  if (holding_) {
    popFront();
    holding_ = false;
  }
  // Past the end of a video that stops, its last frame stays due.
  if (!looping_) time = std::min(time, info_.length - frameLength_ / 2);
  if (!std::isfinite(time)) time = 0;
  time = std::clamp(time, 0.0, info_.length * kMaxLaps);
  wanted_ = time;
  if (time < taken_ - kEpsilon || time > newest_ + kJumpAhead) {
    seekAsked_ = true;
    seekTarget_ = time;
    ++generation_;
    count_ = 0;
    ended_ = false;
    newest_ = time;
    taken_ = -std::numeric_limits<double>::infinity();
    changed_.notify_all();
  }
  for (;;) {
    while (count_ >= 2 && queued(1).time <= time + kEpsilon) {
      popFront();
      ++dropped_;
    }
    const bool known = ended_ || (count_ > 0 && queued(count_ - 1).time > time + kEpsilon);
    if (!wait || known) break;
    if (changed_.wait_for(lock, kWaitLimit) == std::cv_status::timeout) break;
  }
  if (count_ == 0 || queued(0).time > time + kEpsilon) return std::nullopt;
  holding_ = true;
  taken_ = queued(0).time;
  return Frame{queued(0).pixels.data(), taken_};
}

void VideoStream::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return quit_ || seekAsked_ || (!ended_ && count_ < kFramesAhead); });
    if (quit_) return;
    const std::uint64_t generation = generation_;
    if (seekAsked_) {
      seekAsked_ = false;
      const double target = seekTarget_;
      const bool looping = looping_;
      lock.unlock();
      lap_ = looping ? std::floor(target / info_.length) : 0;
      reader_->seek(target - lap_ * info_.length);
      // Frames before the target were decoded on an earlier pass, or the video has none.
      decodedThisLap_ = true;
      lock.lock();
      continue;
    }
    Slot& slot = slots_[static_cast<size_t>((read_ + count_) % kFramesAhead)];
    const double wanted = wanted_;
    const bool looping = looping_;
    lock.unlock();
    double time = 0;
    const bool got = decodeNext(slot.pixels.data(), wanted, looping, time);
    lock.lock();
    if (generation != generation_) continue;  // a seek came meanwhile: the frame is stale
    if (!got) {
      ended_ = true;
    } else {
      slot.time = time;
      ++count_;
      newest_ = time;
    }
    changed_.notify_all();
  }
}

bool VideoStream::decodeNext(std::uint8_t* pixels, double wanted, bool looping, double& time) {
  for (;;) {
    double local = 0;
    if (!reader_->decode(local)) {
      // A pass that gave no frame at all would loop for ever.
      if (!looping || !decodedThisLap_) return false;
      lap_ += 1;
      decodedThisLap_ = false;
      reader_->seek(0);
      continue;
    }
    decodedThisLap_ = true;
    time = lap_ * info_.length + local;
    // A frame whose successor is due already would never be shown: it is not converted.
    if (time + frameLength_ <= wanted + kEpsilon) continue;
    reader_->convert(pixels);
    return true;
  }
}

}  // namespace engine
