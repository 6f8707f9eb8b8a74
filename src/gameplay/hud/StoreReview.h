#pragma once

#include "engine/core/World.h"

namespace game {

// Stand-in for the native-services kit's store-review prompt. This platform has no store
// dialog: a request is counted and logged.
class StoreReview : public engine::WorldSystem {
 public:
  explicit StoreReview(engine::World&) {}

  // The prompt of the running world, or none outside a world.
  static StoreReview* get();

  void RequestReview();
  int requestCount() const { return requests_; }

 private:
  int requests_ = 0;
};

}  // namespace game
