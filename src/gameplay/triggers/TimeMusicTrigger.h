#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "src/song/trigger/DoTrigger.h"

namespace game {

// Fires its triggers once, in the first frame of a play session whose music time is past
// `timeTrigger`. Lives beside the session because it reads the session's song clock.
class TimeMusicTrigger : public engine::Component {
 public:
  float timeTrigger = 0.0f;
  std::vector<engine::Ref<DoTrigger>> listTrigger;

  void fields(engine::Fields& f) override;
  void update() override;

 private:
  bool fired_ = false;
};

}  // namespace game
