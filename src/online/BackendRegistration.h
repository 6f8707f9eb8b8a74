#pragma once

namespace engine {
class World;
}

namespace game {

// Scene types and bound operations of the backend client, house banners, the forced-update
// check, the network probe and the file cache, and the data layer's file-cache hook.
void registerBackendServices(engine::World& world);

}  // namespace game
