#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct SndFileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

constexpr sf_count_t kReadChunkFrames = 8192;

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      frequency_(frequency),
      channels_(channels),
      frameCount_(static_cast<int64_t>(samples.size()) / channels),
      samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int frequency, int channels,
                                             std::vector<float> samples) {
  if (frequency <= 0 || channels < 1 || channels > 2 || samples.empty() ||
      samples.size() % static_cast<size_t>(channels) != 0) {
    logError("Invalid audio clip '{}': {} Hz, {} channels, {} samples", name, frequency, channels,
             samples.size());
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::decodeFile(const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "Audio file not found: " + path;
    return nullptr;
  }
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
  if (!file) {
    error = "Cannot decode audio file " + path + ": unsupported or damaged data (" +
            sf_strerror(nullptr) + ")";
    return nullptr;
  }
  if (info.channels < 1 || info.samplerate <= 0) {
    error = "Cannot decode audio file " + path + ": bad format";
    return nullptr;
  }

  // More than two channels keep only front left and right; the mixer is stereo.
  const int inChannels = info.channels;
  const int outChannels = inChannels == 1 ? 1 : 2;
  std::vector<float> samples;
  if (info.frames > 0 && info.frames < (sf_count_t{1} << 32)) {
    samples.reserve(static_cast<size_t>(info.frames) * outChannels);
  }
  std::vector<float> chunk(static_cast<size_t>(kReadChunkFrames) * inChannels);
  for (;;) {
    const sf_count_t got = sf_readf_float(file.get(), chunk.data(), kReadChunkFrames);
    if (got <= 0) break;
    if (inChannels == outChannels) {
      samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * inChannels);
    } else {
      for (sf_count_t f = 0; f < got; ++f) {
        samples.push_back(chunk[f * inChannels]);
        samples.push_back(chunk[f * inChannels + 1]);
      }
    }
  }
  if (samples.empty()) {
    error = "Audio file has no samples: " + path;
    return nullptr;
  }
  if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
    logWarning("Audio file {} is damaged, kept {} decoded frames", path,
               samples.size() / outChannels);
  }
  const std::string name = std::filesystem::path(path).stem().string();
  return std::make_shared<AudioClip>(name, info.samplerate, outChannels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::loadFromFile(const std::string& path) {
  std::string error;
  auto clip = decodeFile(path, error);
  if (!clip) logError("{}", error);
  return clip;
}

}  // namespace engine
