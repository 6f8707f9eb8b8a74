#pragma once

#include <string>

#include "engine/core/World.h"
#include "src/data/Song.h"

namespace game {

// Why `song` cannot be played here, for the place where it is chosen to refuse it with that
// reason; empty when its stage can be had (built in, or coming with its week pack).
std::string WhyNotPlayable(engine::World& world, const Song& song);

}  // namespace game
