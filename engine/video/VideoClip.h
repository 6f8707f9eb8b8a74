#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/video/VideoReader.h"

namespace engine {

struct Sprite;

// A video to play: a real video file (".mp4", ".webm", ".mkv"), or a still picture shown for
// `length` seconds (".json": { "length": 12.5, "still": "stages/week1/still" }).
struct VideoClip {
  std::string name;
  double length = 0;
  std::string stillPath;
  std::shared_ptr<Sprite> still;  // empty when missing (logged)
  VideoBytes data;                // the file of a real video; empty for a still
  VideoInfo info;

  bool isVideo() const { return data != nullptr; }
  // A reader at the start of the video; null for a still.
  std::unique_ptr<VideoReader> openReader() const;

  // Empty (logged) when the text is not a JSON object with a length.
  static std::shared_ptr<VideoClip> parse(std::string_view text, const std::string& name,
                                          const SpriteLookup& sprites = {});
  // Empty (logged) when the bytes are not a video the player can play.
  static std::shared_ptr<VideoClip> fromFile(std::vector<std::uint8_t> bytes,
                                             const std::string& name);
};

}  // namespace engine
