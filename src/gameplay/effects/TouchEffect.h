#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/song/trigger/DoTrigger.h"

namespace game {

// The particle burst shown where a note was hit perfectly, coloured and triggered per index.
class TouchEffect : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> particle;
  std::vector<engine::Color> colorLane;
  std::vector<engine::Ref<DoTrigger>> listTrigger;
  float time = 1;

  void fields(engine::Fields& f) override;

  void Play(std::int32_t index);
  void SetColorId(std::int32_t index);
};

}  // namespace game
