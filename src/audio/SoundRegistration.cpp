/*
 * Binds the audio component types to the names they are registered under; the strings are
 * independent of the C++ class names, so renaming a class must leave its string alone.
 */
#include "src/audio/SoundRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "src/audio/AudioManager2.h"
#include "src/audio/ButtonController.h"
#include "src/audio/ButtonSound.h"
#include "src/audio/PlayOnEnable.h"
#include "src/audio/PlaySoundOnEnable.h"

namespace game {

void registerSoundComponents(engine::ComponentRegistry& registry) {
  registry.add<AudioManager2>("AudioManager2");
  registry.add<ButtonSound>("ButtonSound");
  registry.add<ButtonController>("ButtonController");
  registry.add<PlayOnEnable>("PlayOnEnable");
  registry.add<PlaySoundOnEnable>("PlaySoundOnEnable");
}

}  // namespace game
