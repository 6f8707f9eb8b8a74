#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/video/VideoReader.h"

namespace engine {

// Decodes one video on a worker thread a few frames ahead of the time the main thread asks
// for, into frame buffers made once. Times run on one continuous timeline: a looping video's
// second pass starts at its length, so a clock that keeps counting (the music) needs no
// wrapping. A time behind the frame last taken, or far ahead of the decoded ones, seeks.
class VideoStream {
 public:
  static constexpr int kFramesAhead = 4;

  struct Frame {
    const std::uint8_t* pixels;  // ARGB rows of the reader's pitch; valid until the next take
    double time;                 // on the continuous timeline
  };

  VideoStream(std::unique_ptr<VideoReader> reader, bool looping);
  ~VideoStream();
  VideoStream(const VideoStream&) = delete;
  VideoStream& operator=(const VideoStream&) = delete;

  const VideoInfo& info() const { return info_; }
  int pitch() const { return info_.width * 4; }

  // The frame due at `time` (the latest one not later than it) when it is not the one taken
  // last; frames passed over are dropped. Never blocks unless `wait`, which holds the caller
  // until the worker has decoded up to `time`: for headless runs, whose frames must not
  // depend on the machine's speed.
  std::optional<Frame> take(double time, bool wait);
  void setLooping(bool looping);
  // Frames decoded but never shown because a later one was already due.
  std::uint64_t dropped() const;

 private:
  struct Slot {
    std::vector<std::uint8_t> pixels;
    double time = 0;
  };

  void run();
  // Reader work, outside the lock.
  bool decodeNext(std::uint8_t* pixels, double wanted, bool looping, double& time);
  const Slot& queued(int i) const {
    return slots_[static_cast<size_t>((read_ + i) % kFramesAhead)];
  }
  void popFront();

  std::unique_ptr<VideoReader> reader_;
  VideoInfo info_;
  double frameLength_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::array<Slot, kFramesAhead> slots_;
  int read_ = 0;
  int count_ = 0;
  bool holding_ = false;  // the front slot is the frame handed out last
  bool ended_ = false;
  bool looping_;
  bool quit_ = false;
  bool seekAsked_ = false;
  double seekTarget_ = 0;
  std::uint64_t generation_ = 0;  // bumped by each seek; older frames are thrown away
  double wanted_ = 0;             // the time asked for last
  double newest_ = 0;             // the latest frame decoded, or the seek target
  double taken_ = -1;             // the frame handed out last
  std::uint64_t dropped_ = 0;

  // The worker's own: the pass of a looping video it is decoding.
  double lap_ = 0;
  bool decodedThisLap_ = false;

  std::thread worker_;
};

}  // namespace engine
