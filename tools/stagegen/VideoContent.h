#pragma once

#include <string>

#include "tools/stagegen/ContentWriter.h"

namespace stagegen {

// The videos of a stage that has them: "maps/<id>/video", a screen behind the characters that
// plays through the song with a lantern procession pulsing on its beat, and "maps/<id>/intro",
// a title that plays before the song.
void writeStageVideos(ContentWriter& out, const std::string& id, double bpm, double seconds);

// The screen's object: a sprite renderer the video draws into and its player, which the music
// starts (not on awake) and which loops if the song outlasts it.
Json stageVideoNode(const std::string& id);
// The intro's object, inactive until the stage's start animations play it.
Json introVideoNode(const std::string& id);

}  // namespace stagegen
