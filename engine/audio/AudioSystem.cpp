/*
 * Picks the output device at construction and drives the mixer once per frame. If SDL does not
 * open, the null device takes its place, and advance() then supplies the clock.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem(bool headless) : mixer_(Mixer::create()) {
  if (!headless) {
    sdl_ = std::make_unique<SdlAudioDevice>(mixer_);
    if (!sdl_->open(SdlAudioDevice::kSmallestBufferFrames)) {
      logWarning("Falling back to the null audio device");
      sdl_.reset();
    }
  }
  if (!sdl_) null_ = std::make_unique<NullAudioDevice>(mixer_);
}

AudioSystem::~AudioSystem() {
  // The callback must be gone before the mixer goes.
  sdl_.reset();
}

void AudioSystem::update(double unscaledDeltaSeconds) {
  // Commands are published before the null device mixes, so this frame's calls are heard in this
  // frame's time.
  commit();
  advance(unscaledDeltaSeconds);
}

void AudioSystem::advance(double unscaledDeltaSeconds) {
  if (null_) null_->advance(unscaledDeltaSeconds);
}

void AudioSystem::commit() {
  mixer_->commit();
  if (sdl_) sdl_->watch();
}

}  // namespace engine
