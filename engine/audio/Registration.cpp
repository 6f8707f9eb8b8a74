/*
 * Hooks the audio component and the clip loader into the engine's registries; the loader decodes a
 * file's bytes from memory.
 */
#include "engine/audio/Registration.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/serialize/ComponentRegistry.h"

namespace engine {

void registerAudioComponents(ComponentRegistry& registry) {
  registry.add<AudioSource>("AudioSource");
}

void registerAudioResources(Resources& resources) {
  resources.registerLoader<AudioClip>(
      [](const ResourceFile& file) -> std::shared_ptr<AudioClip> {
        std::string error;
        auto clip = AudioClip::decodeMemory(file.bytes, file.name, error);
        // A failed decode is logged with its path, and the null clip is still returned to the
        // caller.
        if (!clip) logError("{} ({})", error, file.path + file.extension);
        return clip;
      },
      {".wav", ".ogg", ".mp3"});
}

}  // namespace engine
