#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decoded PCM: interleaved float samples, one or two channels, at the file's own rate.
// Immutable once built, so the mixer thread can read it without locking.
class AudioClip {
 public:
  // Returns null (and logs) for a missing, undecodable or empty file.
  static std::shared_ptr<AudioClip> loadFromFile(const std::string& path);
  // Same as loadFromFile but reports the reason instead of logging it.
  static std::shared_ptr<AudioClip> decodeFile(const std::string& path, std::string& error);
  // Decodes a whole file held in memory (resources and packs hand over bytes).
  static std::shared_ptr<AudioClip> decodeMemory(std::span<const std::uint8_t> bytes,
                                                 const std::string& name, std::string& error);
  // Returns null (and logs) when the format is invalid or there are no frames.
  static std::shared_ptr<AudioClip> create(std::string name, int frequency, int channels,
                                           std::vector<float> samples);

  const std::string& name() const { return name_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  int64_t frameCount() const { return frameCount_; }
  double length() const { return static_cast<double>(frameCount_) / frequency_; }
  std::span<const float> samples() const { return samples_; }

  AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

 private:
  std::string name_;
  int frequency_;
  int channels_;
  int64_t frameCount_;
  std::vector<float> samples_;
};

}  // namespace engine
