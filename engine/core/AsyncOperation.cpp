/*
 * Keeps a world's count of unfinished operations: the constructor raises it, and finish() or the
 * destructor, whichever comes first, lowers it.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/World.h"

namespace engine {

AsyncOperation::AsyncOperation(bool besideFrames) {
  if (!besideFrames) return;
  if (World* world = World::current()) {
    unfinished_ = world->unfinishedBesideFrames_;
    unfinished_->fetch_add(1);
  }
}

AsyncOperation::~AsyncOperation() {
  // The exchange yields false just once, so the count cannot drop twice.
  if (!done_.exchange(true) && unfinished_) unfinished_->fetch_sub(1);
}

void AsyncOperation::finish() {
  progress_.store(1.0f);
  if (!done_.exchange(true) && unfinished_) unfinished_->fetch_sub(1);
}

}  // namespace engine
