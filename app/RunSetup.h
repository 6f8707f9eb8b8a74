#pragma once

#include <string>

#include "app/Options.h"
#include "engine/core/World.h"

namespace app {

// Whether the command line asks for a run (a play scene, or any of the run options).
bool wantsRun(const Options& options, const std::string& scene);

// Makes the persistent current run when none exists and starts a run from the command line's
// mode, difficulty and song, before the first scene loads. False, with the reason in `error`,
// when the run cannot be played: a song that is not in the mode's list (the reason names the
// valid ids), an event that cannot be loaded, or a song whose stage is not here.
bool startRun(engine::World& world, const Options& options, std::string& error);

}  // namespace app
