#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "src/audio/AudioManager2.h"

namespace testsupport {

// The effects the sound manager is still sounding, by clip name.
inline std::vector<std::string> soundingEffects() {
  std::vector<std::string> names;
  game::AudioManager2* audio = game::AudioManager2::Instance();
  if (audio == nullptr) return names;
  for (const auto& source : audio->audioSourcesSFX)
    if (source && source->isPlaying() && source->lastOneShot())
      names.push_back(source->lastOneShot()->name());
  return names;
}

// Whether one of them is `effect` (its file name without the extension).
inline bool effectSounding(const std::string& effect) {
  for (const std::string& name : soundingEffects())
    if (std::filesystem::path(name).stem() == effect) return true;
  return false;
}

}  // namespace testsupport
