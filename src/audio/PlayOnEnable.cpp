/*
 * Starts the particles before looking at the sound, so an empty soundFx or an absent AudioManager2
 * instance silences the effect but keeps the particles.
 */
#include "src/audio/PlayOnEnable.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/serialize/Fields.h"
#include "src/audio/AudioManager2.h"

namespace game {

void PlayOnEnable::fields(engine::Fields& f) { f("soundFx", soundFx); }

void PlayOnEnable::onEnable() {
  if (auto* particles = getComponent<engine::ParticleSystem>()) particles->play();
  if (soundFx.empty()) return;
  if (AudioManager2* manager = AudioManager2::Instance()) manager->PlaySFX(soundFx, {}, -1);
}

}  // namespace game
