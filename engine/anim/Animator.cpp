/*
 * Plays a controller's state machine on one game object. Each advance takes at most one transition
 * allowed by the parameters, moves the clip time, fires the events passed and then poses the
 * object. The parameter and playback calls go through bindIfChanged first, so that values_, state_
 * and playback_ match the assigned controller. values_ runs parallel to the bound controller's
 * parameters, and one index serves both. Event receivers may destroy, disable or rebind the
 * animator in the middle of an advance, so that is tested when an event returns.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/Fields.h"

namespace engine {

namespace {
const char* parameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}
}  // namespace

void Animator::fields(Fields& f) {
  Component::fields(f);
  f("controller", controller)("speed", speed)("updateMode", updateMode);
}

// Passed twice: as the component whose life and enabled state decide whether it runs, and as the
// object to advance. Disabling only unregisters it, so state, clip time and parameters survive
// until it is enabled again.
void Animator::onEnable() { world().system<AnimatorSystem>().add(*this, *this); }
void Animator::onDisable() { world().system<AnimatorSystem>().remove(*this); }

void Animator::setController(std::shared_ptr<AnimatorController> value) {
  controller = std::move(value);
  bindIfChanged();
}

// Const so that getters can bind too, which is why the members it rewrites are mutable. The
// comparison is by pointer: changing the lists inside the bound controller neither resizes values_
// nor restarts play.
void Animator::bindIfChanged() const {
  if (controller == bound_) return;
  std::vector<Value> kept;
  kept.reserve(controller ? controller->parameters.size() : 0);
  if (controller) {
    for (const auto& p : controller->parameters) {
      Value v{p.defaultFloat, p.defaultInt, p.defaultBool};
      // Works only while bound_ and values_ still describe the previous controller, so both are
      // replaced after the loop. A float that moves from index 3 to index 0 takes values_[3]; if
      // its type changed it gets the new default.
      if (bound_) {
        const int old = bound_->findParameter(p.name);
        if (old >= 0 && bound_->parameters[static_cast<size_t>(old)].type == p.type)
          v = values_[static_cast<size_t>(old)];
      }
      kept.push_back(v);
    }
  }
  values_ = std::move(kept);
  bound_ = controller;
  // enterState indexes bound_->states, so bound_ is set first. This also replaces the playback's
  // pointer into the old controller's clips.
  const_cast<Animator*>(this)->enterState(bound_ ? bound_->defaultState : -1, 0);
}

std::span<const AnimationClip> Animator::animationClips() const {
  bindIfChanged();
  if (!bound_) return {};
  return bound_->clips;
}

// Turns a name into an index for values_, or warns and returns -1 when the name is unknown or the
// type differs. Setters then do nothing and getters return 0 or false.
int Animator::parameterFor(std::string_view name, AnimatorParameterType type,
                           const char* action) const {
  bindIfChanged();
  const int index = bound_ ? bound_->findParameter(name) : -1;
  if (index < 0) {
    logWarning("Animator on '{}': {} of unknown parameter '{}'", gameObject().name(), action, name);
    return -1;
  }
  const auto actual = bound_->parameters[static_cast<size_t>(index)].type;
  if (actual != type) {
    logWarning("Animator on '{}': {} of parameter '{}', which is a {}", gameObject().name(), action,
               name, parameterTypeName(actual));
    return -1;
  }
  return index;
}

bool Animator::hasParameter(std::string_view name) const {
  bindIfChanged();
  return bound_ && bound_->findParameter(name) >= 0;
}

// Stored in the same field as bools. A set trigger waits across advances for a transition that
// tests it, unless resetTrigger clears it first.
void Animator::setTrigger(std::string_view name) {
  if (int i = parameterFor(name, AnimatorParameterType::Trigger, "setTrigger"); i >= 0)
    values_[static_cast<size_t>(i)].b = true;
}
void Animator::resetTrigger(std::string_view name) {
  if (int i = parameterFor(name, AnimatorParameterType::Trigger, "resetTrigger"); i >= 0)
    values_[static_cast<size_t>(i)].b = false;
}
void Animator::setFloat(std::string_view name, float value) {
  if (int i = parameterFor(name, AnimatorParameterType::Float, "setFloat"); i >= 0)
    values_[static_cast<size_t>(i)].f = value;
}
void Animator::setBool(std::string_view name, bool value) {
  if (int i = parameterFor(name, AnimatorParameterType::Bool, "setBool"); i >= 0)
    values_[static_cast<size_t>(i)].b = value;
}
void Animator::setInteger(std::string_view name, int value) {
  if (int i = parameterFor(name, AnimatorParameterType::Int, "setInteger"); i >= 0)
    values_[static_cast<size_t>(i)].i = value;
}
float Animator::getFloat(std::string_view name) const {
  const int i = parameterFor(name, AnimatorParameterType::Float, "getFloat");
  return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}
bool Animator::getBool(std::string_view name) const {
  const int i = parameterFor(name, AnimatorParameterType::Bool, "getBool");
  return i >= 0 && values_[static_cast<size_t>(i)].b;
}
int Animator::getInteger(std::string_view name) const {
  const int i = parameterFor(name, AnimatorParameterType::Int, "getInteger");
  return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}

// Expects an index into the bound controller's states; a negative one empties the playback.
// Entering the current state again restarts its clip.
void Animator::enterState(int state, float normalizedTime) {
  state_ = state;
  if (!bound_ || state < 0) {
    playback_.clear();
    return;
  }
  const auto& s = bound_->states[static_cast<size_t>(state)];
  playback_.start(bound_->clipOf(s), s.loop, normalizedTime);
}

bool Animator::play(std::string_view stateName, int layer, float normalizedTime) {
  bindIfChanged();
  if (layer != 0 && layer != -1) {
    logWarning("Animator on '{}': layer {} does not exist", gameObject().name(), layer);
    return false;
  }
  const int state = bound_ ? bound_->findState(stateName) : -1;
  if (state < 0) {
    logWarning("Animator on '{}': no state '{}' to play", gameObject().name(), stateName);
    return false;
  }
  enterState(state, normalizedTime);
  playback_.apply(gameObject());
  return true;
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int /*layer*/) const {
  bindIfChanged();
  AnimatorStateInfo info;
  if (!bound_ || state_ < 0) return info;
  const auto& s = bound_->states[static_cast<size_t>(state_)];
  info.name = s.name;
  info.normalizedTime = playback_.normalizedTime();
  info.length = playback_.length();
  info.speed = s.speed;
  info.speedMultiplier =
      s.speedParameter >= 0 ? values_[static_cast<size_t>(s.speedParameter)].f : 1;
  info.loop = s.loop;
  return info;
}

bool Animator::isInState(std::string_view stateName) const {
  // Without a state the reported name is empty, so an empty query would match but for the second
  // test.
  return getCurrentAnimatorStateInfo().name == stateName && !stateName.empty();
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
  // Looping clips count whole loops, so an exitTime of 1 holds from the end of the first loop
  // onward. A state without a clip stays at 0.
  if (t.hasExitTime && playback_.normalizedTime() < t.exitTime) return false;
  for (const auto& c : t.conditions) {
    const auto& p = bound_->parameters[static_cast<size_t>(c.parameter)];
    const Value& v = values_[static_cast<size_t>(c.parameter)];
    // Ints are compared as floats, exact up to 16777216; beyond that, neighbouring ints can
    // compare equal.
    const float number = p.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    bool holds = false;
    switch (c.mode) {
      case ConditionMode::If:
        holds = v.b;
        break;
      case ConditionMode::IfNot:
        holds = !v.b;
        break;
      case ConditionMode::Greater:
        holds = number > c.threshold;
        break;
      case ConditionMode::Less:
        holds = number < c.threshold;
        break;
      case ConditionMode::Equals:
        holds = number == c.threshold;
        break;
      case ConditionMode::NotEqual:
        holds = number != c.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::takeTransition() {
  // Any-state transitions win over the current state's own, as listed.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : bound_->transitions) {
      const bool any = t.from < 0;
      if ((pass == 0) != any) continue;
      if (!any && t.from != state_) continue;
      // Lets an any-state transition on a bool that stays true enter its state once, rather than
      // restart the clip on every advance.
      if (any && t.to == state_ && !t.canTransitionToSelf) continue;
      if (!conditionsHold(t)) continue;
      // Uses up only the triggers this transition tests; other set triggers keep waiting.
      for (const auto& c : t.conditions)
        if (bound_->parameters[static_cast<size_t>(c.parameter)].type ==
            AnimatorParameterType::Trigger)
          values_[static_cast<size_t>(c.parameter)].b = false;
      enterState(t.to, 0);
      return true;
    }
  }
  return false;
}

bool Animator::fireClipEvent(const AnimationEvent& event) {
  // The Ref turns empty if a receiver destroys this object. It is tested first below because the
  // other tests read members.
  Ref<Animator> self(this);
  const auto held = bound_;
  dispatchAnimationEvent(gameObject(), event, receivers_);
  // A receiver may have destroyed or disabled us, or swapped the controller.
  return self && isActiveAndEnabled() && held == controller;
}

void Animator::advanceAnimation(const Time& time) {
  bindIfChanged();
  if (!bound_ || state_ < 0) return;
  const auto held = bound_;  // events may swap the controller; keep its clips alive
  // Judged on the time reached by the previous advance, and done before s is read, so a state
  // entered here already moves at its own speed this frame.
  takeTransition();
  const auto& s = held->states[static_cast<size_t>(state_)];
  const float multiplier =
      s.speedParameter >= 0 ? values_[static_cast<size_t>(s.speedParameter)].f : 1.0f;
  const float dt =
      updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
  Ref<Animator> self(this);
  // With dt 0.02, speed 1, state speed 2 and multiplier 0.5 the clip moves 0.02 seconds. At zero
  // or less the time stands still, but the pose is still applied.
  playback_.advance(dt * speed * s.speed * multiplier, *this);
  if (!self || held != controller) return;
  playback_.apply(gameObject());
}

}  // namespace engine
