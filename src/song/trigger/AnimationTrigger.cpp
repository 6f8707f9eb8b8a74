/*
 * Sets the named trigger on the listed animators.
 */
#include "src/song/trigger/AnimationTrigger.h"

#include "engine/serialize/Fields.h"

namespace game {

void AnimationTrigger::fields(engine::Fields& f) {
  f("animators", animators)("triggerName", triggerName);
}

void AnimationTrigger::Trigger() {
  for (const auto& animator : animators) {
    engine::Animator* a = animator.get();
    // Animators may differ in their parameters, so one without this name is passed over.
    if (a != nullptr && a->hasParameter(triggerName)) a->setTrigger(triggerName);
  }
}

}  // namespace game
