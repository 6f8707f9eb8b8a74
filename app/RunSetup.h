#pragma once

#include <string>

#include "app/Options.h"
#include "engine/core/World.h"

namespace app {

// Whether the command line asks for a run (a play scene, or any of the run options).
bool wantsRun(const Options& options, const std::string& scene);

// Makes the persistent current run when none exists and starts a run from the command line's
// mode, difficulty and song, before the first scene loads. A song that is not in the mode's
// catalogue is logged and the mode's first song is played.
void startRun(engine::World& world, const Options& options);

}  // namespace app
