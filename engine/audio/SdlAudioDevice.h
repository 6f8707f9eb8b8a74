#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mixer.h"

namespace engine {

// The real output: SDL's callback pulls float stereo at kMixRate from the mixer. The
// mixer interpolates source times between callbacks while this device is open.
class SdlAudioDevice {
 public:
  explicit SdlAudioDevice(std::shared_ptr<Mixer> mixer);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Logs and returns false when no device can be opened.
  bool open(int bufferFrames = kMixBufferFrames);
  void close();
  bool isOpen() const { return device_ != 0; }
  int bufferFrames() const { return bufferFrames_; }
  std::string driverName() const;

 private:
  static void callback(void* userdata, Uint8* stream, int length);

  std::shared_ptr<Mixer> mixer_;
  SDL_AudioDeviceID device_ = 0;
  int bufferFrames_ = 0;
  bool subsystemStarted_ = false;
};

}  // namespace engine
