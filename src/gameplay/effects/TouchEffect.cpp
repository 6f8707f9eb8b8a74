/*
 * Plays a burst in the colour of an index and fires the trigger of the same index; either list may
 * be shorter than the other.
 */
#include "src/gameplay/effects/TouchEffect.h"

#include "engine/serialize/Fields.h"

namespace game {

void TouchEffect::fields(engine::Fields& f) {
  f("particle", particle)("colorLane", colorLane)("listTrigger", listTrigger)("time", time);
}

void TouchEffect::Play(std::int32_t index) {
  if (particle) {
    // Coloured before the burst starts. An index outside colorLane keeps the previous colour.
    SetColorId(index);
    if (auto* own = getComponent<engine::ParticleSystem>()) own->play();
  }
  if (index >= 0 && static_cast<size_t>(index) < listTrigger.size())
    if (DoTrigger* trigger = listTrigger[static_cast<size_t>(index)].get()) trigger->Trigger();
}

void TouchEffect::SetColorId(std::int32_t index) {
  if (!particle || index < 0 || static_cast<size_t>(index) >= colorLane.size()) return;
  particle->startColor = colorLane[static_cast<size_t>(index)];
}

}  // namespace game
