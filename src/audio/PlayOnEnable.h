#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Each time it is enabled: the particle system on its object, if any, and the effect `soundFx`.
class PlayOnEnable : public engine::Component {
 public:
  std::string soundFx;

  void fields(engine::Fields& f) override;
  void onEnable() override;
};

}  // namespace game
