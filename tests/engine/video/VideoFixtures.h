#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/videoenc/VideoEncoder.h"

namespace videotest {

// Frame i is one flat colour: red rises with i, blue falls, so a picture tells its frame.
inline void countingFrame(int index, int frames, int width, int height, std::uint8_t* pixels) {
  const auto red = static_cast<std::uint32_t>(frames > 1 ? 255 * index / (frames - 1) : 255);
  const std::uint32_t argb = 0xFF000000u | (red << 16) | (64u << 8) | (255u - red);
  auto* row = reinterpret_cast<std::uint32_t*>(pixels);
  for (int i = 0; i < width * height; ++i) row[i] = argb;
}

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A counting video written under the test's build folder; empty when it cannot be made.
inline std::vector<std::uint8_t> makeVideo(const std::string& name,
                                           videoenc::VideoSettings settings = {}) {
  const auto folder = std::filesystem::path(RHYTHM_TEST_BINARY_DIR) / "videos";
  std::filesystem::create_directories(folder);
  const auto file = folder / name;
  const bool ok = videoenc::writeVideo(file, settings, [&](int i, std::uint8_t* pixels) {
    countingFrame(i, settings.frames, settings.width, settings.height, pixels);
  });
  return ok ? readBytes(file) : std::vector<std::uint8_t>{};
}

// The red channel of an ARGB pixel.
inline int redOf(const std::uint8_t* pixel) {
  return static_cast<int>((*reinterpret_cast<const std::uint32_t*>(pixel) >> 16) & 0xFF);
}

}  // namespace videotest
