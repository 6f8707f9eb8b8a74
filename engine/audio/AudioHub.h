#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

// Where the world's audio sources find the mixer; the engine (or a test) sets `audio`.
class AudioHub : public WorldSystem {
 public:
  explicit AudioHub(World&) {}
  AudioSystem* audio = nullptr;
};

}  // namespace engine
