#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Pixels in memory, RGBA, 8 bits each, rows top to bottom.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
  std::array<uint8_t, 4> at(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

// PNG or JPEG file into RGBA; false (and a log line) when it cannot be read.
bool loadPixelImage(const std::string& path, PixelImage& out);
bool savePixelImagePng(const PixelImage& image, const std::string& path);

struct ImageDifference {
  bool sameSize = false;
  int maxChannelDelta = 0;
  size_t pixelsOverTolerance = 0;
};
// Per-channel comparison; a pixel counts when any channel differs by more than `tolerance`.
ImageDifference compareImages(const PixelImage& a, const PixelImage& b, int tolerance);

}  // namespace engine
