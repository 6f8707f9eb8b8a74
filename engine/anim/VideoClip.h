#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct Sprite;

// Stand-in for a video: a still picture shown for `length` seconds.
// File: { "length": 12.5, "still": "stages/week1/still" }
struct VideoClip {
  std::string name;
  double length = 0;
  std::string stillPath;
  std::shared_ptr<Sprite> still;  // empty when missing (logged)

  // Empty (logged) when the text is not a JSON object with a length.
  static std::shared_ptr<VideoClip> parse(std::string_view text, const std::string& name,
                                          const SpriteLookup& sprites = {});
};

}  // namespace engine
