/*
 * Adds a click listener under the owner's address and later removes it by that same address, so
 * attach and detach must be given the same component.
 */
#include "src/audio/ButtonClickHook.h"

#include "engine/core/GameObject.h"

namespace game {

void ButtonClickHook::attach(engine::Component& owner, std::function<void()> onClick) {
  button_ = owner.getComponent<engine::Button>();
  if (!button_) return;
  button_->onClick.add(
      [self = engine::Ref<engine::Component>(&owner), onClick = std::move(onClick)] {
        if (self) onClick();
      },
      &owner);
}

void ButtonClickHook::detach(const engine::Component& owner) {
  if (button_) button_->onClick.remove(&owner);
  button_.reset();
}

}  // namespace game
