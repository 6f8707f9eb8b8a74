#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mixer.h"

namespace engine {

// The real output: SDL's callback pulls float stereo at kMixRate from the mixer. The
// mixer interpolates source times between callbacks while this device is open, and takes the
// output the device still holds off them, so a source's time is what is heard.
//
// The device starts on a small buffer and doubles it while callbacks come late (the device
// ran dry): watch(), once per frame, settles on the smallest buffer that keeps up.
class SdlAudioDevice {
 public:
  static constexpr int kSmallestBufferFrames = 256;
  static constexpr int kLargestBufferFrames = 4096;

  explicit SdlAudioDevice(std::shared_ptr<Mixer> mixer);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Logs and returns false when no device can be opened.
  bool open(int bufferFrames = kMixBufferFrames);
  // Main thread, once per frame: after a second of callbacks, a buffer that ran dry more than
  // once is doubled (the device reopened); one that kept up is kept and reported.
  void watch();
  bool bufferSettled() const { return settled_; }
  // Seconds from mixing a sample to hearing it: the block just mixed plus the one the driver
  // holds (SDL opens its backends with two periods of the buffer size).
  double outputLatency() const;
  void close();
  bool isOpen() const { return device_ != 0; }
  int bufferFrames() const { return bufferFrames_; }
  std::string driverName() const;

 private:
  static void callback(void* userdata, Uint8* stream, int length);

  std::shared_ptr<Mixer> mixer_;
  SDL_AudioDeviceID device_ = 0;
  int bufferFrames_ = 0;
  int rate_ = kMixRate;
  bool subsystemStarted_ = false;
  bool settled_ = false;
  // Written by the audio thread.
  std::atomic<int64_t> lastCallbackNs_{0};
  std::atomic<int> callbacks_{0};
  std::atomic<int> lateCallbacks_{0};
};

}  // namespace engine
