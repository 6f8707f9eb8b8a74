#pragma once

#include <string>
#include <vector>

#include "tools/stagegen/Raster.h"

namespace stagegen {

inline constexpr int kBackgroundWidth = 400;
inline constexpr int kBackgroundHeight = 300;
inline constexpr float kBackgroundPixelsPerUnit = 25;
// World y (below the picture's centre) where the characters stand.
inline constexpr double kFloorY = -1.6;

inline constexpr float kPropPixelsPerUnit = 25;
inline constexpr float kCardPixelsPerUnit = 40;

// What stands behind the stage.
enum class Scenery { City, Village, Seaside, Mountain };
// The pair of props on the floor that pulse on the beat.
enum class BeatProp { Speaker, Drum, Buoy, StoneLantern };

// One stage's look: its scenery, its colours and its props. Its art lives in "maps/<art>/".
struct StageLook {
  std::string art;
  Scenery scenery = Scenery::City;
  BeatProp prop = BeatProp::Speaker;
  Rgba skyTop, skyBottom;
  Rgba floor, floorJoint;
  Rgba glow;     // the moon or the setting sun
  Point glowAt;  // its centre in background pixels
  float glowRadius = 18;
};

// Event nights are the city lit warm: the tint of their stages' background.
inline constexpr Rgba kEventLight{255, 200, 160, 255};

// Every look the stages use; the first is the city, the art of "default-map".
const std::vector<StageLook>& stageLooks();
// The look of a story week's stage; weeks without a look of their own play in the city.
const StageLook& lookForWeek(int week);

// The backdrop of a look: sky, scenery and floor.
Canvas drawBackground(const StageLook& look);
// One of the beat props, standing on its bottom edge.
Canvas drawBeatProp(BeatProp prop);
// A banner with a word on it, for the intro, clear and lose animations.
Canvas drawCard(const std::string& word, Rgba fill);
// A judgement word without a banner.
Canvas drawWord(const std::string& word, Rgba fill);

}  // namespace stagegen
