#pragma once

#include <memory>

namespace engine {

struct Sprite;

// A component that shows a sprite (sprite renderer, UI image); animations and the video
// stand-in set its sprite. Found with getComponent on the animated object.
class SpriteFrameTarget {
 public:
  virtual ~SpriteFrameTarget() = default;
  virtual void setAnimatedSprite(std::shared_ptr<Sprite> sprite) = 0;
};

}  // namespace engine
