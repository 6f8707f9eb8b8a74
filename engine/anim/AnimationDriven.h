#pragma once

namespace engine {

struct Time;

// Components advanced once a frame in the animators phase while active and enabled.
class AnimationDriven {
 public:
  virtual ~AnimationDriven() = default;
  virtual void advanceAnimation(const Time& time) = 0;
};

}  // namespace engine
