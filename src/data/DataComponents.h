#pragma once

#include "engine/serialize/ComponentRegistry.h"

namespace game {

// Scene-file names of the data layer's components.
void registerDataComponents(engine::ComponentRegistry& registry);

}  // namespace game
