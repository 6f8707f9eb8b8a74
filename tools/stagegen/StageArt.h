#pragma once

#include <string>

#include "tools/stagegen/Raster.h"

namespace stagegen {

inline constexpr int kBackgroundWidth = 400;
inline constexpr int kBackgroundHeight = 300;
inline constexpr float kBackgroundPixelsPerUnit = 25;
// World y (below the picture's centre) where the characters stand.
inline constexpr double kFloorY = -1.6;

inline constexpr float kPropPixelsPerUnit = 25;
inline constexpr float kCardPixelsPerUnit = 40;

// The stage: an evening sky, a skyline, lights and a plank floor.
Canvas drawBackground();
// A loudspeaker that pulses on the beat.
Canvas drawSpeaker();
// A banner with a word on it, for the intro, clear and lose animations.
Canvas drawCard(const std::string& word, Rgba fill);
// A judgement word without a banner.
Canvas drawWord(const std::string& word, Rgba fill);

}  // namespace stagegen
