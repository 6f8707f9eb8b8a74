#pragma once

#include <string>

#include "tools/stagegen/ContentWriter.h"
#include "tools/stagegen/SheetPacker.h"

namespace stagegen {

// The lantern cue of the festival stages: a lantern swings across the sky; each time it passes
// the moon, the moon's collider cue flashes the speakers (a logic trigger) and plays the moon's
// glow clip (a clip trigger).
void addCueArt(SheetPacker& props);
// The moon's glow: a clip for its legacy animation.
Json moonGlowClip();
// The cue's objects under the stage root `root`, drawn from the art folder `art`.
Json lanternCueNodes(const std::string& root, const std::string& art);

}  // namespace stagegen
