#include "src/ui/BackKeyButton.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace game {

void BackKeyButton::onEnable() { shownAt_ = world().time().frameCount; }

void BackKeyButton::update() {
  const uint64_t frame = world().time().frameCount;
  if (handledFrame_ == frame || !engine::Input::of(world()).backPressed()) return;
  std::vector<BackKeyButton*> all;
  world().findObjectsOfType(all);
  if (frontmost(all) != this) return;
  // Marked first: the press may close a panel and bring the next button to the front.
  for (BackKeyButton* other : all) other->handledFrame_ = frame;
  if (auto* button = getComponent<engine::Button>()) button->press();
}

// Later in the world's order wins a tie: of two shown together, the one made last.
BackKeyButton* BackKeyButton::frontmost(const std::vector<BackKeyButton*>& all) {
  BackKeyButton* front = nullptr;
  for (BackKeyButton* other : all)
    if (other->isActiveAndEnabled() && (front == nullptr || other->shownAt_ >= front->shownAt_))
      front = other;
  return front;
}

}  // namespace game
