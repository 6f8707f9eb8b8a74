/*
 * Plays the mixer through an SDL device whose callback pulls one block at a time. open() requests
 * the format, resets the lateness counters and only then unpauses. The callback counts late
 * arrivals in atomics, which watch() reads to decide whether to reopen with a larger buffer.
 * close() gives back both the device and the SDL audio subsystem, and the destructor goes through
 * it too.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

SdlAudioDevice::~SdlAudioDevice() { close(); }

bool SdlAudioDevice::open(int bufferFrames) {
  if (isOpen()) return true;
  if (!subsystemStarted_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      logWarning("SDL audio unavailable: {}", SDL_GetError());
      return false;
    }
    subsystemStarted_ = true;
  }

  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_F32SYS;
  want.channels = kMixChannels;
  want.samples = static_cast<Uint16>(bufferFrames);
  want.callback = &SdlAudioDevice::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts, so the callback always sees our format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    logWarning("Cannot open the audio device: {}", SDL_GetError());
    close();
    return false;
  }
  bufferFrames_ = have.samples;
  rate_ = have.freq > 0 ? have.freq : kMixRate;
  // SDL opens a device paused, so rate_ and these counters are in place before the first callback
  // reads them.
  callbacks_ = 0;
  lateCallbacks_ = 0;
  lastCallbackNs_ = 0;
  mixer_->setInterpolation(true);
  mixer_->setOutputLatency(outputLatency());
  SDL_PauseAudioDevice(device_, 0);
  logInfo("Audio device open ({}, {} Hz, {} frames per buffer, {:.1f} ms to the ear)", driverName(),
          have.freq, bufferFrames_, outputLatency() * 1000.0);
  return true;
}

double SdlAudioDevice::outputLatency() const {
  // Two buffers in seconds: 512 frames at 48000 Hz give 1024 / 48000, about 21.3 ms.
  return 2.0 * static_cast<double>(bufferFrames_) / rate_;
}

void SdlAudioDevice::watch() {
  if (settled_ || !isOpen()) return;
  // About a second of callbacks.
  if (callbacks_.load() < rate_ / std::max(1, bufferFrames_)) return;
  const int late = lateCallbacks_.load();
  // A single late callback is tolerated; from two on, the buffer doubles, for example from 256 to
  // 512 frames.
  if (late > 1 && bufferFrames_ < kLargestBufferFrames) {
    const int next = bufferFrames_ * 2;
    logInfo("Audio buffer of {} frames ran dry {} times; trying {}", bufferFrames_, late, next);
    SDL_CloseAudioDevice(device_);
    // open() returns early while device_ is nonzero, so it has to be cleared before reopening.
    device_ = 0;
    // A successful open() zeroes the counters and settled_ is still false, so the new size gets a
    // trial of its own.
    if (open(next)) return;
    logWarning("Audio device could not be reopened");
    settled_ = true;
    return;
  }
  settled_ = true;
  logInfo("Audio buffer: {} frames ({:.1f} ms) kept up", bufferFrames_,
          1000.0 * bufferFrames_ / rate_);
}

void SdlAudioDevice::close() {
  if (device_ != 0) {
    // The callback holds a raw pointer to this object, so the device has to be closed before the
    // object goes away.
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
  auto* device = static_cast<SdlAudioDevice*>(userdata);
  const int frames = length / static_cast<int>(sizeof(float) * kMixChannels);
  device->mixer_->mix(reinterpret_cast<float*>(stream), frames);
  // A callback that comes more than two buffers after the last one let the device run dry.
  const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count();
  // Zero means no callback has come since open(), so the first one has no gap to measure and is
  // not counted as late.
  const int64_t last = device->lastCallbackNs_.exchange(now);
  // Two buffers in nanoseconds: 256 frames at 48000 Hz allow about 10.7 ms between callbacks.
  const auto budget = static_cast<int64_t>(2e9 * frames / device->rate_);
  if (last != 0 && now - last > budget) ++device->lateCallbacks_;
  ++device->callbacks_;
}

}  // namespace engine
