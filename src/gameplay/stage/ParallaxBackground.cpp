/*
 * Carries the play background's motion over to this object as a per-frame difference. start()
 * tries to cache the background's transform, and lateUpdate() repeats the lookup while that
 * reference is empty, so a background that appears later is still picked up. The position stored
 * at the end of one frame is the base for the next frame's difference.
 */
#include "src/gameplay/stage/ParallaxBackground.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "src/data/GameStatic.h"
#include "src/gameplay/session/GameController.h"

namespace game {

void ParallaxBackground::fields(engine::Fields& f) {
  f("parallaxEffectMultiplier", parallaxEffectMultiplier);
}

namespace {
GameController* playController() {
  GameStatic* hub = GameStatic::ins.get();
  return hub != nullptr ? hub->gameController.get() : nullptr;
}
}  // namespace

bool ParallaxBackground::findBackground() {
  GameController* controller = playController();
  engine::GameObject* background = controller ? controller->background.get() : nullptr;
  if (background == nullptr) return false;
  backgroundTransform = &background->transform();
  // Starting from the current position makes the first difference cover only movement after the
  // lookup, not the background's whole offset.
  lastBackgroundPosition = backgroundTransform->position();
  return true;
}

void ParallaxBackground::start() { findBackground(); }

void ParallaxBackground::lateUpdate() {
  if (playController() == nullptr) return;
  if (!backgroundTransform && !findBackground()) return;
  const engine::Vector3 now = backgroundTransform->position();
  const engine::Vector3 moved = now - lastBackgroundPosition;
  // The same as a tween to this point over one frame, which would end in this frame too.
  transform().translate(moved * parallaxEffectMultiplier);
  lastBackgroundPosition = now;
}

}  // namespace game
