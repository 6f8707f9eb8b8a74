#pragma once

#include <memory>

#include "engine/audio/AudioVoice.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"

namespace engine {

// Owns the mixer and the device: SDL when it opens, the null device when headless or when
// SDL cannot give us audio.
class AudioSystem {
 public:
  explicit AudioSystem(bool headless);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioVoice createVoice() { return mixer_->createVoice(); }
  Mixer& mixer() { return *mixer_; }

  // Once per frame, after the frame's audio calls: publishes them together and, on the
  // null device, mixes the frame's real time.
  void update(double unscaledDeltaSeconds);
  // The two halves of update, for a frame loop that runs them apart: advance() at the start
  // of a frame brings the null device's clock to the frame's time, so sources read during the
  // frame tell where the music is now rather than where it was a frame ago; commit() after
  // the frame's audio calls publishes them together.
  void advance(double unscaledDeltaSeconds);
  void commit();

  bool usingNullDevice() const { return !sdl_; }

 private:
  std::shared_ptr<Mixer> mixer_;
  std::unique_ptr<SdlAudioDevice> sdl_;
  std::unique_ptr<NullAudioDevice> null_;
};

}  // namespace engine
