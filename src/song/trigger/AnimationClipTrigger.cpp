/*
 * Starts the listed animations in list order within one call, skipping references whose object is
 * gone.
 */
#include "src/song/trigger/AnimationClipTrigger.h"

#include "engine/serialize/Fields.h"

namespace game {

void AnimationClipTrigger::fields(engine::Fields& f) { f("animations", animations); }

void AnimationClipTrigger::Trigger() {
  for (const auto& animation : animations)
    if (engine::Animation* a = animation.get()) a->play();
}

}  // namespace game
