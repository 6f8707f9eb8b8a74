/*
 * Builds clips and sample buffers with known contents, writes such buffers to sound files through
 * libsndfile, and names a folder for them. Samples are interleaved floats, so a buffer holds
 * frames times channels values.
 */
#pragma once

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tests/support/ScratchFolder.h"

namespace engine::testing {

// A clip whose every sample is `value`, so mixed output shows gain and overlap directly.
inline std::shared_ptr<AudioClip> constantClip(double seconds, float value = 0.5f, int rate = 44100,
                                               int channels = 2) {
  const auto frames = static_cast<size_t>(std::llround(seconds * rate));
  return AudioClip::create("constant", rate, channels,
                           std::vector<float>(frames * channels, value));
}

inline std::vector<float> sine(double seconds, int rate, int channels, double hz, float amp) {
  // Rounding rather than truncating keeps 0.1 s at 44100 Hz at 4410 frames even if the product
  // lands a hair lower.
  const auto frames = static_cast<size_t>(std::llround(seconds * rate));
  std::vector<float> out(frames * channels);
  for (size_t f = 0; f < frames; ++f) {
    const auto v = static_cast<float>(amp * std::sin(2.0 * std::numbers::pi * hz * f / rate));
    for (int c = 0; c < channels; ++c) out[f * channels + c] = v;
  }
  return out;
}

inline bool writeSound(const std::string& path, int format, int rate, int channels,
                       const std::vector<float>& samples) {
  // The fields not set here stay zero.
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  // sf_writef_float counts frames, not floats: 8 stereo samples are 4 frames. The integer division
  // drops a trailing partial frame, and channels must not be zero.
  const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
  const bool ok = sf_writef_float(file, samples.data(), frames) == frames;
  sf_close(file);
  return ok;
}

// A fresh folder under the test binary dir for files a test writes.
inline std::filesystem::path scratchDir(const std::string& name) {
  return testsupport::processFolder("scratch", name);
}

}  // namespace engine::testing
