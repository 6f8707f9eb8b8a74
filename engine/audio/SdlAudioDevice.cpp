#include "engine/audio/SdlAudioDevice.h"

#include "engine/core/Log.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

SdlAudioDevice::~SdlAudioDevice() { close(); }

bool SdlAudioDevice::open(int bufferFrames) {
  if (isOpen()) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning("SDL audio unavailable: {}", SDL_GetError());
    return false;
  }
  subsystemStarted_ = true;

  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_F32SYS;
  want.channels = kMixChannels;
  want.samples = static_cast<Uint16>(bufferFrames);
  want.callback = &SdlAudioDevice::callback;
  want.userdata = mixer_.get();
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts, so the callback always sees our format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    logWarning("Cannot open the audio device: {}", SDL_GetError());
    close();
    return false;
  }
  bufferFrames_ = have.samples;
  mixer_->setInterpolation(true);
  SDL_PauseAudioDevice(device_, 0);
  logInfo("Audio device open ({}, {} Hz, {} frames per buffer)", driverName(), have.freq,
          bufferFrames_);
  return true;
}

void SdlAudioDevice::close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    mixer_->setInterpolation(false);
  }
  if (subsystemStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
  }
}

std::string SdlAudioDevice::driverName() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "none";
}

void SdlAudioDevice::callback(void* userdata, Uint8* stream, int length) {
  auto* mixer = static_cast<Mixer*>(userdata);
  const int frames = length / static_cast<int>(sizeof(float) * kMixChannels);
  mixer->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
