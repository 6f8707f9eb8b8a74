/*
 * Turns elapsed seconds into whole frames and pulls them from the mixer in blocks of at most
 * kMixBufferFrames.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFormat.h"

namespace engine {

NullAudioDevice::NullAudioDevice(std::shared_ptr<Mixer> mixer)
    : mixer_(std::move(mixer)), buffer_(static_cast<size_t>(kMixBufferFrames) * kMixChannels) {}

void NullAudioDevice::advance(double seconds) {
  // Written as a negated test so that NaN is turned away too; once added, it would stick in the
  // running total.
  if (!(seconds > 0.0)) return;
  seconds_ += seconds;
  // Frame targets come from the running total, so rounding never drifts.
  const auto target = static_cast<int64_t>(std::floor(seconds_ * kMixRate + 1e-6));
  while (frames_ < target) {
    const auto frames = static_cast<int>(std::min<int64_t>(target - frames_, kMixBufferFrames));
    mixer_->mix(buffer_.data(), frames);
    frames_ += frames;
  }
}

}  // namespace engine
