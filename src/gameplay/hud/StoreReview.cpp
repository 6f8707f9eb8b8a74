/*
 * Counts and logs review requests in a system of the current world; get() gives null when no world
 * is current.
 */
#include "src/gameplay/hud/StoreReview.h"

#include "engine/core/Log.h"

namespace game {

StoreReview* StoreReview::get() {
  engine::World* world = engine::World::current();
  return world == nullptr ? nullptr : &world->system<StoreReview>();
}

void StoreReview::RequestReview() {
  ++requests_;
  engine::logInfo("Store review requested");
}

}  // namespace game
