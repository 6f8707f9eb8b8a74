/*
 * Sends the inherited swing to the anchored position; without a UI rectangle, checked again on
 * each enable, nothing is written.
 */
#include "src/ui/motion/MovingLopUI.h"

#include "engine/core/Transform.h"

namespace game {

void MovingLopUI::onEnable() {
  MovingLoop::onEnable();
  hasRect_ = transform().isRect;
}

void MovingLopUI::writeX(float x) {
  if (!hasRect_) return;
  engine::Vector2 at = transform().anchoredPosition();
  at.x = x;
  transform().setAnchoredPosition(at);
  lastPosition = {at.x, at.y, 0};
}

}  // namespace game
