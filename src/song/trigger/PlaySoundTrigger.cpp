/*
 * Hands the listed clips to the audio manager in one call, without waiting between them; with no
 * manager it does nothing.
 */
#include "src/song/trigger/PlaySoundTrigger.h"

#include "engine/serialize/Fields.h"
#include "src/audio/AudioManager2.h"

namespace game {

void PlaySoundTrigger::fields(engine::Fields& f) { f("listAudioClip", listAudioClip); }

void PlaySoundTrigger::Trigger() {
  AudioManager2* manager = AudioManager2::Instance();
  if (manager == nullptr) return;
  for (const auto& clip : listAudioClip) manager->PlaySFX(clip, {});
}

}  // namespace game
