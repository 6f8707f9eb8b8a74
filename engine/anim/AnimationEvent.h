#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// The one argument an animation event passes. Object and Resource carry a path: an object below
// the animated object's stage, or a resource ("anim/Dad") the receiver loads by its own type.
struct AnimationEventArg {
  enum class Kind { None, Int, Float, String, Object, Resource };
  Kind kind = Kind::None;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string function;
  AnimationEventArg arg;
};

// Components that clips may call by name. Answer true when `function` was handled.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual bool animationEvent(std::string_view function, const AnimationEventArg& arg) = 0;
};

// Calls every receiver on `object`; `scratch` keeps its capacity so firing allocates nothing.
// Logs a warning when no receiver handles the event. Answers how many handled it.
int dispatchAnimationEvent(GameObject& object, const AnimationEvent& event,
                           std::vector<AnimationEventReceiver*>& scratch);

}  // namespace engine
