#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimationDriven.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"

namespace engine {

// Legacy animation: one default clip, played on enable when `playAutomatically`.
class Animation : public Component, public AnimationDriven, private ClipEventSink {
 public:
  std::shared_ptr<AnimationClip> clip;
  bool playAutomatically = true;

  // Restarts the default clip; false (logged) without one.
  bool play();
  void stop();
  bool isPlaying() const { return playing_; }
  float time() const { return playback_.time(); }

  void fields(Fields& f) override;
  void onEnable() override;
  void onDisable() override;
  void advanceAnimation(const Time& time) override;

 private:
  bool fireClipEvent(const AnimationEvent& event) override;

  ClipPlayback playback_;
  std::shared_ptr<AnimationClip> playingClip_;
  bool playing_ = false;
  std::vector<AnimationEventReceiver*> receivers_;
};

}  // namespace engine
