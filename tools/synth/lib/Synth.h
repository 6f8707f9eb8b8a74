#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace synth {

inline constexpr int kRate = 44100;

// Interleaved stereo float samples at kRate.
using Buffer = std::vector<float>;

struct SongOptions {
  double bpm = 120.0;
  double seconds = 30.0;
  uint32_t seed = 1;
};

struct SongTracks {
  Buffer instrumental;
  Buffer vocals;
};

// Both tracks are exactly `seconds` long with a kick on every beat from time 0; the seed
// picks the key, bass line, melody and vocal phrases. Null (logged) for a bad song.
std::optional<SongTracks> renderSong(const SongOptions& song);

// "blip", "click", "chime", "thud", "tick", "sting". Null (logged) for an unknown kind.
std::optional<Buffer> renderEffect(std::string_view kind);
std::span<const std::string_view> effectKinds();

// A seamless menu loop: the length is rounded to whole 4/4 bars and tails wrap to the start.
std::optional<Buffer> renderMenuLoop(double bpm, double seconds);

}  // namespace synth
