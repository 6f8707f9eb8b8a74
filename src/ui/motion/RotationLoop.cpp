#include "src/ui/motion/RotationLoop.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "engine/tween/TweenSystem.h"

namespace game {

void RotationLoop::fields(engine::Fields& f) { f("timePerLoop", timePerLoop); }

void RotationLoop::start() {
  // The angle itself is tweened, so +360 really turns once instead of collapsing to "no turn".
  world()
      .system<engine::TweenSystem>()
      .localRotate(transform(), 360, timePerLoop)
      .setRelative()
      .setEase(engine::Ease::Linear)
      .setLoops(kLoops, engine::LoopType::Restart)
      .setTarget(*this);
}

}  // namespace game
