#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "src/song/trigger/DoTrigger.h"

namespace game {

class MusicController;

// Fires its triggers once, in the first frame whose music time is past `timeTrigger`.
class TimeMusicTrigger : public engine::Component {
 public:
  float timeTrigger = 0.0f;
  std::vector<engine::Ref<DoTrigger>> listTrigger;

  void fields(engine::Fields& f) override;
  void update() override;

 private:
  // The play session's song clock; none outside play.
  MusicController* session();

  engine::Ref<MusicController> session_;
  bool fired_ = false;
};

}  // namespace game
