#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/SpriteFrameTarget.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace animtest {

// Records the events and sprites the animation code sends to its object.
class Recorder : public engine::Component,
                 public engine::AnimationEventReceiver,
                 public engine::SpriteFrameTarget {
 public:
  struct Call {
    std::string function;
    engine::AnimationEventArg arg;
    double at;
  };
  std::vector<Call> calls;
  std::vector<std::string> sprites;
  // Runs after the call is stored, so a callback that changes the animator mid-event already finds
  // that event counted.
  std::function<void(const std::string&)> onEvent;

  bool animationEvent(std::string_view function, const engine::AnimationEventArg& arg) override {
    calls.push_back({std::string(function), arg, time().time});
    if (onEvent) onEvent(std::string(function));
    return true;
  }
  void setAnimatedSprite(std::shared_ptr<engine::Sprite> sprite) override {
    // A null sprite leaves a visible mark, so tests can tell it from a skipped frame.
    sprites.push_back(sprite ? sprite->name : "<none>");
  }
  size_t count(const std::string& function) const {
    size_t n = 0;
    for (const auto& c : calls) n += c.function == function ? 1 : 0;
    return n;
  }
};

// Sprites named after their path; "missing/..." paths do not exist.
inline std::shared_ptr<engine::Sprite> fakeSprite(const std::string& path) {
  // Searching backwards from position 0 can only match at the start, which makes this a prefix
  // test.
  if (path.rfind("missing/", 0) == 0) return nullptr;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = path;
  return sprite;
}

}  // namespace animtest
