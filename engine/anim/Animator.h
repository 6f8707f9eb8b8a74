#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationDriven.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
  std::string_view name;  // empty without a controller or state
  float normalizedTime = 0;
  float length = 0;  // clip seconds
  float speed = 1;   // the state's own speed
  float speedMultiplier = 1;
  bool loop = false;
};

// Plays an animator controller: parameters, states, transitions, clip events. Advanced by the
// AnimatorSystem in Phase::Animators. Assigning `controller` directly works like setController.
class Animator : public Component, public AnimationDriven, private ClipEventSink {
 public:
  std::shared_ptr<AnimatorController> controller;
  float speed = 1;  // 0 holds the pose
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Parameters of the same name and type keep their values; play restarts in the default state.
  void setController(std::shared_ptr<AnimatorController> value);
  std::span<const AnimationClip> animationClips() const;

  bool hasParameter(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  void setFloat(std::string_view name, float value);
  void setBool(std::string_view name, bool value);
  void setInteger(std::string_view name, int value);
  float getFloat(std::string_view name) const;
  bool getBool(std::string_view name) const;
  int getInteger(std::string_view name) const;

  // Jumps to a state (layer 0 or -1: the only layer) at a normalised time; poses at once.
  bool play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
  AnimatorStateInfo getCurrentAnimatorStateInfo(int layer = 0) const;
  bool isInState(std::string_view stateName) const;

  void fields(Fields& f) override;
  void onEnable() override;
  void onDisable() override;
  void advanceAnimation(const Time& time) override;

 private:
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };

  void bindIfChanged() const;
  void enterState(int state, float normalizedTime);
  int parameterFor(std::string_view name, AnimatorParameterType type, const char* action) const;
  bool conditionsHold(const AnimatorTransition& t) const;
  bool takeTransition();
  bool fireClipEvent(const AnimationEvent& event) override;

  // Bound lazily: fields may set `controller` before or after awake.
  mutable std::shared_ptr<AnimatorController> bound_;
  mutable std::vector<Value> values_;
  mutable int state_ = -1;
  mutable ClipPlayback playback_;
  std::vector<AnimationEventReceiver*> receivers_;
};

}  // namespace engine
