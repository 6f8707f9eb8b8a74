#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Shakes its rotation for `timeShake` seconds after every pause of `shakeInterval`, a length
// drawn once from `minTime` to `maxTime` at the first frame; 1000 rounds.
class ShakeRandom : public engine::Component {
 public:
  static constexpr int kLoops = 1000;
  float minTime = 3;
  float maxTime = 6;
  float timeShake = 1;
  float shakeInterval = 4;
  engine::Vector3 strengthRotate{0, 0, 70};

  void fields(engine::Fields& f) override;
  void start() override;
  void onDestroy() override;
};

}  // namespace game
