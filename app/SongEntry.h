#pragma once

#include <string>

#include "engine/core/World.h"

namespace app {

// The play scene of a song that is not built in waits for the song's week pack: the loading
// overlay shows the pack's progress, then "Game" loads, or the player is told the load failed.
// False when the current song is built in (the scene can load at once).
bool enterThroughPack(engine::World& world);

// Opens the custom-song screen and hands it the audio file to analyse. False (logged) when the
// screen cannot be loaded.
bool enterCustomSong(engine::World& world, const std::string& file);

}  // namespace app
