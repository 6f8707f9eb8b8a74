#pragma once

#include <string>
#include <vector>

#include "tools/stagegen/NoteArt.h"
#include "tools/stagegen/StageArt.h"

namespace stagegen {

// A stage as the player sees it: a look, tinted.
struct StageView {
  std::string name;
  const StageLook* look = nullptr;
  Rgba tint{255, 255, 255, 255};
};

struct NoteSkin {
  std::string id;
  NoteStyle style;
};

// Contrast ratio of two colours by their relative luminance: 1 (the same) to 21.
double contrastRatio(Rgba a, Rgba b);

// Whether every receptor, note and HUD text reads against every stage: each receptor's fill
// against the floor under the tap line, each note (its fill, rim or outline) against every part
// of its lane's way down, and each HUD text against the brighter part of what lies behind it,
// with the stage at any point of its sway between the singers. One line per element that does
// not read; none when all do.
std::vector<std::string> checkContrast(const std::vector<StageView>& stages,
                                       const std::vector<NoteSkin>& skins);

}  // namespace stagegen
