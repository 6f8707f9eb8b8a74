#pragma once

namespace engine {
class ComponentRegistry;
class Resources;

void registerAudioComponents(ComponentRegistry& registry);
// Clips load from .wav, .ogg and .mp3 files in the resource folders and packs.
void registerAudioResources(Resources& resources);
}  // namespace engine
