#pragma once

#include "engine/runtime/Engine.h"

namespace app {

// Registers the game's component types and resources with a freshly built engine.
void setUpGame(engine::Engine& engine);

}  // namespace app
