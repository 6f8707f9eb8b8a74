#pragma once

namespace engine {

// The mixer's output format: every device is opened with it, and clips at this rate play
// without resampling, so their time is an exact sample count.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;
inline constexpr int kMixBufferFrames = 1024;

}  // namespace engine
