#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace videoenc {

struct VideoSettings {
  int width = 320;
  int height = 180;
  int frameRate = 30;
  int frames = 30;
  // A fixed quantiser: 2 is near lossless, 31 the smallest file.
  int quality = 5;
  // An encoder name; the container follows the file's extension (".mp4", ".mkv").
  std::string codec = "mpeg4";
};

// Fills one frame: 32-bit ARGB rows (SDL_PIXELFORMAT_ARGB8888), width * 4 bytes each.
using DrawFrame = std::function<void(int index, std::uint8_t* pixels)>;

// Encodes `settings.frames` frames drawn by `draw` into `file`. False (logged) when it cannot.
bool writeVideo(const std::filesystem::path& file, const VideoSettings& settings,
                const DrawFrame& draw);

}  // namespace videoenc
