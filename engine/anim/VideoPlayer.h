#pragma once

#include <memory>

#include "engine/anim/AnimationDriven.h"
#include "engine/anim/VideoClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class VideoPlayer;

// Video stand-in: shows its clip's still through the object's SpriteFrameTarget while playing
// or paused, and lasts the clip's length.
class VideoPlayer : public Component, public AnimationDriven {
 public:
  std::shared_ptr<VideoClip> clip;
  bool playOnAwake = true;
  bool isLooping = false;
  float playbackSpeed = 1;
  Ref<Component> targetCamera;  // the camera it would draw into; kept for the stage's wiring

  // Raised when the clip reaches its end (every loop when looping).
  Event<VideoPlayer&> loopPointReached;

  void play();
  void pause();
  void stop();  // back to 0
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  double time() const { return time_; }
  void setTime(double seconds);
  double length() const { return clip ? clip->length : 0; }

  void fields(Fields& f) override;
  void onEnable() override;
  void onDisable() override;
  void advanceAnimation(const Time& time) override;

 private:
  void showStill();

  double time_ = 0;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace engine
