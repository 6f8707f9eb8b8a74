#pragma once

namespace engine {
class World;
}

namespace game {

// Scene types and bound operations of the backend client, house banners, the forced-update
// check, the network probe and the file cache, and the data layer's file-cache hook.
void registerBackendServices(engine::World& world);

// Makes the game's REST client, which lives for the whole run. Without one, the first request
// only makes it and fails, and that first request is the run's one banner-list request.
void startBackendClient(engine::World& world);

}  // namespace game
