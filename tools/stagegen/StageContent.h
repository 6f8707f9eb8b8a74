#pragma once

#include <string>
#include <vector>

#include "tools/stagegen/CharacterArt.h"
#include "tools/stagegen/ContentWriter.h"
#include "tools/stagegen/StageArt.h"

namespace stagegen {

// A stage file to write: "maps/<id>", in its look, with the background tinted.
struct StageFile {
  std::string id;
  const StageLook* look = &stageLooks().front();
  Rgba tint{255, 255, 255, 255};
  // The song's own tracks, as resource paths; a pack's stage carries them, since its audio is
  // not among the application's files.
  std::string musicInst;
  std::string musicVoice;
  // A story stage plays its dialogue ("maps/<id>Dialogue") before the intro.
  bool dialogue = false;
  // The stage opens the letter game at this music time (seconds); negative: never.
  double letterGameAt = -1;
  // A stage with videos of its own (a screen that plays through the song, an intro before
  // it) made for a song of this tempo and length; 0: none.
  double videoBpm = 0;
  double videoSeconds = 0;
  // A festival stage: the lantern swings past the moon (collider, logic and clip cues).
  bool lanternCue = false;
};

struct StageCast {
  CharacterLook player, girlfriend, opponent;
};

// Writes the shared stage art under "maps/default-map/", each look's own art under
// "maps/<art>/" and one complete stage template per entry of `stages`.
void writeStages(ContentWriter& out, const StageCast& cast, const std::vector<StageFile>& stages);
// Only the stage templates; their art stays the application's.
void writePackStages(ContentWriter& out, const StageCast& cast,
                     const std::vector<StageFile>& stages);

}  // namespace stagegen
