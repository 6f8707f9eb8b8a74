#pragma once

namespace engine {

class Resources;
class ComponentRegistry;

// The VideoClip loader: video files (".mp4", ".webm", ".mkv") and still clips (".json", whose
// sprite paths load through the same Resources as engine::Sprite).
void registerVideoResources(Resources& resources);
// "VideoPlayer".
void registerVideoComponents(ComponentRegistry& registry);

}  // namespace engine
