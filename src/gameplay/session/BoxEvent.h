#pragma once

#include "engine/core/Event.h"

namespace game {

class BoxBase;

// Raised with one note, or with none (null).
using BoxEvent = engine::Event<BoxBase*>;

}  // namespace game
