#include "engine/anim/AnimationEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

int dispatchAnimationEvent(GameObject& object, const AnimationEvent& event,
                           std::vector<AnimationEventReceiver*>& scratch) {
  scratch.clear();
  object.getComponents<AnimationEventReceiver>(scratch);
  int handled = 0;
  // Index loop: a receiver may fire further events through the same scratch list.
  const size_t count = scratch.size();
  for (size_t i = 0; i < count && i < scratch.size(); ++i)
    if (scratch[i]->animationEvent(event.function, event.arg)) ++handled;
  if (handled == 0)
    logWarning("Animation event '{}' on '{}' has no receiver", event.function, object.name());
  return handled;
}

}  // namespace engine
