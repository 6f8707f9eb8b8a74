/*
 * Connects video clips and the player to the engine: it registers a loader that picks the way to
 * build a clip by file extension, and the component under its serialized name.
 */
#include "engine/video/VideoRegistration.h"

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void registerVideoResources(Resources& resources) {
  // The loader lives inside `resources`, so capturing it by reference cannot dangle.
  SpriteLookup sprites = [&resources](const std::string& path) {
    return resources.load<Sprite>(path);
  };
  resources.registerLoader<VideoClip>(
      [sprites](const ResourceFile& file) -> std::shared_ptr<VideoClip> {
        // Only ".json" is read as text; the other extensions listed below go to fromFile() as raw
        // bytes.
        if (file.extension == ".json") return VideoClip::parse(file.text(), file.path, sprites);
        return VideoClip::fromFile(file.bytes, file.path);
      },
      {".json", ".mp4", ".webm", ".mkv"});
}

void registerVideoComponents(ComponentRegistry& registry) {
  registry.add<VideoPlayer>("VideoPlayer");
}

}  // namespace engine
