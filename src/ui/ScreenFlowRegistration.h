#pragma once

namespace engine {
class World;
}

namespace game {

// The screen-flow components for scene files and the operations their buttons bind: screen
// base, toasts and their holder.
void registerScreenFlow(engine::World& world);

}  // namespace game
