#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

// Each time it is enabled, starts every clip of the list together as effects.
class PlaySoundOnEnable : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> listAudioClip;

  void fields(engine::Fields& f) override;
  void onEnable() override;
};

}  // namespace game
