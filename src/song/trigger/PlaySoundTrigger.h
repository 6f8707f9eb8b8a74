#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "src/song/trigger/DoTrigger.h"

namespace game {

// Plays every listed clip, in list order, as an effect at the stored effects volume.
class PlaySoundTrigger : public DoTrigger {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> listAudioClip;

  void fields(engine::Fields& f) override;
  void Trigger() override;
};

}  // namespace game
