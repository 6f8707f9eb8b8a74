/*
 * Plays tweens for a world: pooled records are created by factory calls, configured through
 * handles, and advanced once per frame from the Tweens phase. Each frame tick passes root records
 * through goTo, which captures the start value, runs callbacks and writes the property; a sequence
 * goes on through runSequenceTo, which calls goTo on its children. Handles resolve through record,
 * which compares generations, so a killed slot stops answering at once. Killing only marks and
 * queues a slot; freePending later recycles it and trims the active list, and must not run while
 * tick is walking that list.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TextReveal.h"

namespace engine {

using tween_detail::Kind;
using tween_detail::kNone;
using tween_detail::Property;
using tween_detail::SequenceEntry;
using tween_detail::Value;

namespace {

// Bits match the slots of Value. kAll also covers the fourth slot, which carries a colour's alpha;
// records start with the same mask, so colour tweens need not set it.
constexpr uint8_t kX = 1, kY = 2, kZ = 4, kAll = 0xF;

Value vec(Vector3 v) { return Value{{v.x, v.y, v.z, 0}}; }
Value vec(Vector2 v) { return Value{{v.x, v.y, 0, 0}}; }
Value scalar(float f) { return Value{{f, 0, 0, 0}}; }
Value color(Color c) { return Value{{c.r, c.g, c.b, c.a}}; }

// Axes outside the mask keep their current value, not the one captured at start, so a moveX and a
// moveY can run on the same transform without overwriting each other.
Vector3 masked(Vector3 current, const Value& v, uint8_t mask) {
  if (mask & kX) current.x = v.v[0];
  if (mask & kY) current.y = v.v[1];
  if (mask & kZ) current.z = v.v[2];
  return current;
}

// NaN, infinite and negative durations become 0, so the timing code can divide by any duration
// above 0 and treat the rest as instant.
float validDuration(float duration) {
  if (std::isfinite(duration) && duration >= 0) return duration;
  logWarning("Tween duration {} is not valid; using 0", duration);
  return 0;
}

// Keeps string and vector capacity so reused slots do not allocate again.
void resetRecord(tween_detail::Record& r) {
  // The generation has to survive the reset. If it went back to 1, an old handle to this slot
  // could match the next tween placed in it.
  const uint32_t generation = r.generation;
  std::string id = std::move(r.id), text = std::move(r.text), textOut = std::move(r.textOut);
  std::vector<uint32_t> visible = std::move(r.visible);
  std::vector<SequenceEntry> entries = std::move(r.entries);
  r = tween_detail::Record{};
  r.generation = generation;
  id.clear();
  text.clear();
  textOut.clear();
  visible.clear();
  entries.clear();
  r.id = std::move(id);
  r.text = std::move(text);
  r.textOut = std::move(textOut);
  r.visible = std::move(visible);
  r.entries = std::move(entries);
}

}  // namespace

// The hook captures this, so the system has to exist whenever the world runs its Tweens phase.
// Both clocks are passed in because each tween picks its own.
TweenSystem::TweenSystem(World& world) : world_(world) {
  world.addPhaseHook(Phase::Tweens,
                     [this] { tick(world_.time().deltaTime, world_.time().unscaledDeltaTime); });
}

TweenSystem::~TweenSystem() = default;

// ---- creation ----

TweenSystem::Record* TweenSystem::record(const Tween& handle) const {
  // A default handle has a null system and fails the first test, so every setter and query built
  // on this lookup ignores it. The generation test rejects handles to an earlier tenant of the
  // slot.
  if (handle.system_ != this || handle.index_ >= records_.size()) return nullptr;
  Record* r = records_[handle.index_].get();
  return (r->alive && r->generation == handle.generation_) ? r : nullptr;
}

Tween TweenSystem::allocate(Kind kind, Property property) {
  // Recycling erases from active_, which tick walks by position, so it is skipped during a tick.
  // Slots killed in that pass become reusable only when it ends.
  if (!updating_) freePending();
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(records_.size());
    // Records are held by pointer, so a Record reference stays valid when a callback creates more
    // tweens and this vector grows. goTo and runSequenceTo depend on that.
    records_.push_back(std::make_unique<Record>());
  }
  Record& r = *records_[index];
  resetRecord(r);
  r.alive = true;
  r.kind = kind;
  r.property = property;
  // This comparison relies on the shake entries being last in Property; a value added after them
  // would also default to Linear.
  if (property >= Property::ShakePosition) r.ease = Ease::Linear;
  active_.push_back(index);
  return Tween(this, index, r.generation);
}

// The transform is both guard and target at first. setTarget can later change what kills match,
// while the guard keeps following the object being written. The zero-length check comes last
// because it may read and write the transform at once.
Tween TweenSystem::makeTransformTween(Transform& transform, Property property, Value to,
                                      uint8_t mask, float duration) {
  Tween t = allocate(Kind::Property, property);
  Record& r = *records_[t.index_];
  r.transform = &transform;
  r.guard = &transform;
  r.target = &transform;
  r.hasGuard = r.hasTarget = true;
  r.to = to;
  r.axisMask = mask;
  r.duration = validDuration(duration);
  applyEarlyIfZero(t.index_);
  return t;
}

Tween TweenSystem::move(Transform& t, Vector3 to, float d) {
  return makeTransformTween(t, Property::Position, vec(to), kAll, d);
}
Tween TweenSystem::moveX(Transform& t, float to, float d) {
  return makeTransformTween(t, Property::Position, scalar(to), kX, d);
}
// The value sits in slot 1 because masked reads y from there; the x helpers can use scalar, which
// fills slot 0.
Tween TweenSystem::moveY(Transform& t, float to, float d) {
  return makeTransformTween(t, Property::Position, Value{{0, to, 0, 0}}, kY, d);
}
Tween TweenSystem::localMove(Transform& t, Vector3 to, float d) {
  return makeTransformTween(t, Property::LocalPosition, vec(to), kAll, d);
}
Tween TweenSystem::localMoveX(Transform& t, float to, float d) {
  return makeTransformTween(t, Property::LocalPosition, scalar(to), kX, d);
}
Tween TweenSystem::localMoveY(Transform& t, float to, float d) {
  return makeTransformTween(t, Property::LocalPosition, Value{{0, to, 0, 0}}, kY, d);
}
Tween TweenSystem::anchoredMove(Transform& t, Vector2 to, float d) {
  return makeTransformTween(t, Property::AnchoredPosition, vec(to), kX | kY, d);
}
Tween TweenSystem::anchoredMoveX(Transform& t, float to, float d) {
  return makeTransformTween(t, Property::AnchoredPosition, scalar(to), kX, d);
}
Tween TweenSystem::anchoredMoveY(Transform& t, float to, float d) {
  return makeTransformTween(t, Property::AnchoredPosition, Value{{0, to, 0, 0}}, kY, d);
}
Tween TweenSystem::scale(Transform& t, Vector3 to, float d) {
  return makeTransformTween(t, Property::LocalScale, vec(to), kAll, d);
}
Tween TweenSystem::scale(Transform& t, float to, float d) {
  return makeTransformTween(t, Property::LocalScale, vec(Vector3{to, to, to}), kAll, d);
}
// The angle lives in slot 0 and is blended as a plain number, with no wrap to the shorter way
// round: from a start read as 350 to a target of 10 it passes through 180.
Tween TweenSystem::rotate(Transform& t, float to, float d) {
  return makeTransformTween(t, Property::Rotation, scalar(to), kX, d);
}
Tween TweenSystem::localRotate(Transform& t, float to, float d) {
  return makeTransformTween(t, Property::LocalRotation, scalar(to), kX, d);
}

Tween TweenSystem::makeShake(Transform& transform, Property property, float duration,
                             Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  Tween t = makeTransformTween(transform, property, Value{}, kAll, duration);
  Record& r = *records_[t.index_];
  r.shake.strength = strength;
  r.shake.vibrato = vibrato;
  r.shake.randomness = randomness;
  r.shake.fadeOut = fadeOut;
  // Drawn once and stored, so each frame hands shakeOffset the same settings and only the progress
  // changes.
  r.shake.seed = static_cast<uint32_t>(world_.random().range(0, INT_MAX));
  return t;
}

Tween TweenSystem::shakePosition(Transform& t, float d, Vector3 strength, int vibrato,
                                 float randomness, bool fadeOut) {
  return makeShake(t, Property::ShakePosition, d, strength, vibrato, randomness, fadeOut);
}
Tween TweenSystem::shakeRotation(Transform& t, float d, float strength, int vibrato,
                                 float randomness, bool fadeOut) {
  return makeShake(t, Property::ShakeRotation, d, Vector3{0, 0, strength}, vibrato, randomness,
                   fadeOut);
}
Tween TweenSystem::shakeScale(Transform& t, float d, Vector3 strength, int vibrato,
                              float randomness, bool fadeOut) {
  return makeShake(t, Property::ShakeScale, d, strength, vibrato, randomness, fadeOut);
}

// Shared path for getter/setter tweens. Without both accessors it returns an empty handle, on
// which chained setters do nothing. bind runs during this call, so the callers' lambdas may
// capture their arguments by reference.
Tween TweenSystem::callbackTween(const char* name, Object& target, bool hasAccessors,
                                 tween_detail::Property property,
                                 const std::function<void(Record&)>& bind, float duration) {
  if (!hasAccessors) {
    logWarning("{} needs a getter and a setter; no tween made", name);
    return {};
  }
  Tween t = allocate(Kind::Property, property);
  Record& r = *records_[t.index_];
  r.guard = r.target = &target;
  r.hasGuard = r.hasTarget = true;
  // Has to precede applyEarlyIfZero, which for a zero duration already calls the getter and setter
  // that bind installs.
  bind(r);
  r.duration = validDuration(duration);
  applyEarlyIfZero(t.index_);
  return t;
}

Tween TweenSystem::tweenFloat(Object& target, std::function<float()> getter,
                              std::function<void(float)> setter, float to, float duration) {
  // Tested before bind moves the functions into the record.
  const bool ok = getter && setter;
  return callbackTween(
      "tweenFloat", target, ok, Property::Float,
      [&](Record& r) {
        r.getFloat = std::move(getter);
        r.setFloat = std::move(setter);
        r.to = scalar(to);
      },
      duration);
}

Tween TweenSystem::tweenInt(Object& target, std::function<int()> getter,
                            std::function<void(int)> setter, int to, float duration) {
  const bool ok = getter && setter;
  return callbackTween(
      "tweenInt", target, ok, Property::Int,
      [&](Record& r) {
        r.getInt = std::move(getter);
        r.setInt = std::move(setter);
        r.to = scalar(static_cast<float>(to));
      },
      duration);
}

Tween TweenSystem::tweenColor(Object& target, std::function<Color()> getter,
                              std::function<void(Color)> setter, Color to, float duration) {
  const bool ok = getter && setter;
  return callbackTween(
      "tweenColor", target, ok, Property::Color,
      [&](Record& r) {
        r.getColor = std::move(getter);
        r.setColor = std::move(setter);
        r.to = color(to);
      },
      duration);
}

Tween TweenSystem::tweenFade(Object& target, std::function<Color()> getter,
                             std::function<void(Color)> setter, float toAlpha, float duration) {
  // Checked here because the alpha and write lambdas below are never empty once wrapped, so the
  // check in tweenFloat would always pass.
  if (!getter || !setter) {
    logWarning("tweenFade needs a getter and a setter; no tween made");
    return {};
  }
  auto alpha = [getter] { return getter().a; };
  // Reads the colour afresh on each write, so red, green and blue changes made elsewhere during
  // the fade are kept.
  auto write = [getter, setter](float a) {
    Color c = getter();
    c.a = a;
    setter(c);
  };
  return tweenFloat(target, alpha, write, toAlpha, duration);
}

// Has no guard or target: it runs until it ends or is killed, and killTweensOf cannot find it
// until setTarget is called. Whatever the setter captures must last that long.
Tween TweenSystem::tweenNumber(float from, float to, float duration,
                               std::function<void(float)> setter) {
  if (!setter) {
    logWarning("tweenNumber needs a setter; no tween made");
    return {};
  }
  Tween t = allocate(Kind::Property, Property::Float);
  Record& r = *records_[t.index_];
  r.getFloat = [from] { return from; };
  r.setFloat = std::move(setter);
  r.to = scalar(to);
  r.duration = validDuration(duration);
  applyEarlyIfZero(t.index_);
  return t;
}

Tween TweenSystem::typeText(Object& target, std::function<void(const std::string&)> setter,
                            std::string text, float duration, bool richText) {
  if (!setter) {
    logWarning("typeText needs a setter; no tween made");
    return {};
  }
  Tween t = allocate(Kind::Property, Property::Text);
  Record& r = *records_[t.index_];
  r.guard = r.target = &target;
  r.hasGuard = r.hasTarget = true;
  r.setText = std::move(setter);
  r.text = std::move(text);
  r.richText = richText;
  r.ease = Ease::Linear;
  r.duration = validDuration(duration);
  applyEarlyIfZero(t.index_);
  return t;
}

// Starts empty with length 0. Entries must be added before its first update, because addEntry
// refuses once the sequence is captured.
Tween TweenSystem::sequence() { return allocate(Kind::Sequence, Property::None); }

// An interval writes no property; its length is the delay and the callback sits in onComplete.
// Setting onComplete on the returned handle therefore replaces the callback. A delay of 0 still
// waits for a tick, since nothing is applied early here.
Tween TweenSystem::delayedCall(float delay, std::function<void()> callback, bool unscaled) {
  Tween t = allocate(Kind::Interval, Property::None);
  Record& r = *records_[t.index_];
  r.duration = validDuration(delay);
  r.unscaled = unscaled;
  r.onComplete = std::move(callback);
  return t;
}

// ---- values ----

void TweenSystem::applyEarlyIfZero(uint32_t index) {
  Record& r = *records_[index];
  if (r.kind != Kind::Property || r.duration > 0 || r.delay > 0 || r.parent != kNone) return;
  if (!targetsAlive(r)) return;
  capture(r);
  applyProgress(r, 0, 1);
  r.appliedEarly = true;
}

// Puts the captured start value back when a later setter shows that the jump came too soon: a
// delay, a switch to relative, or a move into a sequence. Clearing captured lets the tween read a
// fresh start when it really begins.
void TweenSystem::undoEarly(Record& r) {
  if (!r.appliedEarly) return;
  if (targetsAlive(r)) {
    if (r.property == Property::Text) {
      // A text tween has no getter, so there is no earlier text to restore; it goes back to an
      // empty reveal.
      r.textOut.clear();
      r.setText(r.textOut);
    } else {
      write(r, r.start);
    }
  }
  r.appliedEarly = false;
  r.captured = false;
}

Value TweenSystem::read(const Record& r) const {
  Transform* t = r.transform.get();
  switch (r.property) {
    case Property::Position:
      return t ? vec(t->position()) : Value{};
    case Property::LocalPosition:
    case Property::ShakePosition:
      return t ? vec(t->localPosition) : Value{};
    case Property::AnchoredPosition:
      return t ? vec(t->anchoredPosition()) : Value{};
    case Property::LocalScale:
    case Property::ShakeScale:
      return t ? vec(t->localScale) : Value{};
    case Property::Rotation:
      return t ? scalar(t->eulerZ()) : Value{};
    case Property::LocalRotation:
    case Property::ShakeRotation:
      return t ? scalar(t->localEulerZ) : Value{};
    case Property::Float:
      return scalar(r.getFloat());
    case Property::Int:
      // Ints travel as float, which holds every whole number exactly only up to 16,777,216.
      return scalar(static_cast<float>(r.getInt()));
    case Property::Color:
      return color(r.getColor());
    case Property::Text:
    case Property::None:
      break;
  }
  return {};
}

// A transform that is gone is skipped. Text never comes through here, because applyProgress calls
// its setter directly.
void TweenSystem::write(Record& r, const Value& v) {
  Transform* t = r.transform.get();
  switch (r.property) {
    case Property::Position:
      if (t) t->setPosition(masked(t->position(), v, r.axisMask));
      break;
    case Property::LocalPosition:
    case Property::ShakePosition:
      if (t) t->localPosition = masked(t->localPosition, v, r.axisMask);
      break;
    case Property::AnchoredPosition:
      if (t) t->setAnchoredPosition(masked(t->anchoredPosition(), v, r.axisMask).xy());
      break;
    case Property::LocalScale:
    case Property::ShakeScale:
      if (t) t->localScale = masked(t->localScale, v, r.axisMask);
      break;
    case Property::Rotation:
      if (t) t->setEulerZ(v.v[0]);
      break;
    case Property::LocalRotation:
    case Property::ShakeRotation:
      if (t) t->localEulerZ = v.v[0];
      break;
    case Property::Float:
      r.setFloat(v.v[0]);
      break;
    case Property::Int: {
      // Clamped first: converting an out-of-range float to int is undefined.
      const float clamped = std::clamp(v.v[0], -2.0e9f, 2.0e9f);
      // Rounds to nearest, halves away from zero, so 2.5 gives 3 and -2.5 gives -3. Truncating
      // would hold each value back until the next whole number was fully reached.
      r.setInt(static_cast<int>(std::lround(clamped)));
      break;
    }
    case Property::Color:
      r.setColor(Color{v.v[0], v.v[1], v.v[2], v.v[3]});
      break;
    case Property::Text:
    case Property::None:
      break;
  }
}

// Runs when the tween first plays, not when it is made, so a queued tween starts from wherever
// earlier ones left the property.
void TweenSystem::capture(Record& r) {
  r.captured = true;
  if (r.kind != Kind::Property) return;
  if (r.property == Property::Text) {
    indexVisibleCharacters(r.text, r.richText, r.visible);
    r.shown = -1;
    return;
  }
  r.start = read(r);
  for (int i = 0; i < 4; ++i) {
    const bool used = (r.axisMask >> i) & 1;
    // With start 10 and to 5, a relative tween ends at 15 (change 5) and an absolute one at 5
    // (change -5).
    const float end = r.relative ? r.start.v[i] + r.to.v[i] : r.to.v[i];
    r.change.v[i] = used ? end - r.start.v[i] : 0;
  }
}

void TweenSystem::applyProgress(Record& r, long long loop, float fraction) {
  // Odd Yoyo loops run in reverse. The fraction is flipped before easing, so the way back retraces
  // the same curve: a quarter into loop 1, the ease receives 0.75.
  const bool backward = r.loopType == LoopType::Yoyo && loop % 2 == 1;
  const float eased = ease(r.ease, backward ? 1 - fraction : fraction);
  switch (r.property) {
    case Property::Text: {
      const size_t total = r.visible.size();
      // The small bias keeps a product just under a whole number, such as 2.99999, from losing a
      // character to floor. An eased value of 1 or more takes the full count directly.
      const size_t count =
          eased >= 1 ? total
                     : std::min(total, static_cast<size_t>(std::floor(eased * total + 1e-4f)));
      // Rebuilds the string and calls the setter only when the count changes. capture sets shown
      // to -1, so the first update always gets through, even with 0 characters.
      if (static_cast<long long>(count) == r.shown) return;
      r.shown = static_cast<long long>(count);
      buildRevealedText(r.text, r.visible, count, r.richText, r.textOut);
      r.setText(r.textOut);
      return;
    }
    case Property::ShakePosition:
    case Property::ShakeScale:
    case Property::ShakeRotation: {
      // The offset is added to the captured start, not to the current value, so offsets do not
      // pile up from frame to frame. Other changes to the shaken values are overwritten while it
      // runs.
      const Vector3 offset = shakeOffset(r.shake, r.duration, eased);
      Value v = r.start;
      if (r.property == Property::ShakeRotation) {
        v.v[0] += offset.z;
      } else {
        v.v[0] += offset.x;
        v.v[1] += offset.y;
        v.v[2] += offset.z;
      }
      write(r, v);
      return;
    }
    default:
      break;
  }
  // Incremental loops add one whole change per finished loop: start 10, change 5, loop 2, eased
  // 0.5 gives 10 + 10 + 2.5 = 22.5.
  const float steps = r.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
  Value v;
  for (int i = 0; i < 4; ++i) v.v[i] = r.start.v[i] + r.change.v[i] * steps + r.change.v[i] * eased;
  write(r, v);
}

// ---- playback ----

bool TweenSystem::targetsAlive(const Record& r) const {
  return (!r.hasGuard || r.guard) && (!r.hasTarget || r.target);
}

// Total play time over all loops. Endless gives infinity for a root tween but one loop when
// nested, since a sequence needs a finite length. A zero duration gives 0 even when endless, so
// such a tween completes on its first update.
double TweenSystem::fullDuration(const Record& r, bool nested) const {
  if (r.duration <= 0) return 0;
  if (r.loops < 0) return nested ? r.duration : HUGE_VAL;
  return static_cast<double>(r.duration) * r.loops;
}

// Moves one record to an absolute time within its full length and fires its callbacks. Returns
// false when the record died on the way, after which the caller must not use it. It does not kill
// a finished record: tick and completeHandle do that for roots, while children stay alive for
// replay.
bool TweenSystem::goTo(uint32_t index, double position) {
  Record& r = *records_[index];
  const uint32_t generation = r.generation;
  // Any callback may kill this tween, so this is checked after each one. The generation catches a
  // slot that was already handed to a new tween.
  auto gone = [&] { return !r.alive || r.generation != generation; };
  if (!targetsAlive(r)) {
    killRecord(index);
    return false;
  }
  if (!r.captured) capture(r);
  if (!r.startFired) {
    r.startFired = true;
    if (r.onStart) {
      r.onStart();
      if (gone()) return false;
    }
  }
  const bool nested = r.parent != kNone;
  const double full = fullDuration(r, nested);
  const long long loopCount = (r.loops < 0) ? 1 : r.loops;
  const double pos = std::clamp(position, 0.0, full);
  long long loop = 0;
  float fraction = 1;
  if (r.duration > 0) {
    // The exact end belongs to the last loop, not to the start of one more. With duration 2 and 3
    // loops, position 5 is loop 2 at 0.5, and position 6 is loop 2 at 1.
    if (pos >= full) {
      loop = loopCount - 1;
    } else {
      loop = static_cast<long long>(std::floor(pos / r.duration));
      fraction = static_cast<float>((pos - static_cast<double>(loop) * r.duration) / r.duration);
    }
  } else if (r.loops > 0) {
    // A zero-length tween lands at the end of its last loop, so Incremental still adds up its
    // steps.
    loop = r.loops - 1;
  }
  if (r.kind == Kind::Sequence) {
    if (loop != r.sequenceLoop) {
      if (r.sequenceLoop >= 0) {
        const bool wasBackward = r.loopType == LoopType::Yoyo && r.sequenceLoop % 2 == 1;
        // Plays the outgoing loop to its edge first. Otherwise a frame that crosses the boundary
        // would skip callbacks and child end values lying between the last position and that edge.
        if (!runSequenceTo(index, wasBackward ? 0.0 : r.duration)) return false;
        // Yoyo turns round where it stands; the other loop types put the children back at their
        // starts.
        if (r.loopType != LoopType::Yoyo) rewindSequence(index);
        if (gone()) return false;
        // -1 lies before every entry, so callbacks at time 0 count as crossed again in the new
        // forward loop. An odd Yoyo loop keeps its position, because it has to move backward from
        // the end.
        if (r.loopType != LoopType::Yoyo || loop % 2 == 0) r.sequencePosition = -1;
      }
      r.sequenceLoop = loop;
    }
    const bool backward = r.loopType == LoopType::Yoyo && loop % 2 == 1;
    const double local = (backward ? 1.0 - fraction : fraction) * r.duration;
    if (!runSequenceTo(index, local)) return false;
  } else if (r.kind == Kind::Property && !r.appliedEarly) {
    applyProgress(r, loop, fraction);
  }
  r.elapsed = pos;
  if (r.onUpdate) {
    r.onUpdate();
    if (gone()) return false;
  }
  // completed keeps onComplete from firing on later visits to the end; rewindSequence clears it so
  // that a replayed child can fire again.
  if (pos >= full && !r.completed) {
    r.completed = true;
    if (r.onComplete) {
      r.onComplete();
      if (gone()) return false;
    }
  }
  return true;
}

// Moves the children to a position within one loop. Forward passes visit entries in the order they
// were added and backward passes in reverse, so where children share a property the last write
// comes from the right one. Returns false if the sequence itself was killed.
bool TweenSystem::runSequenceTo(uint32_t index, double position) {
  Record& s = *records_[index];
  const uint32_t generation = s.generation;
  auto gone = [&] { return !s.alive || s.generation != generation; };
  const double previous = s.sequencePosition;
  const bool forward = position >= previous;
  const size_t count = s.entries.size();
  for (size_t step = 0; step < count; ++step) {
    const size_t k = forward ? step : count - 1 - step;
    const SequenceEntry& e = s.entries[k];
    if (e.index == kNone) {
      // Callbacks fire on forward passes only.
      if (forward && previous < e.at && e.at <= position && e.callback) {
        e.callback();
        if (gone()) return false;
      }
      continue;
    }
    Record& c = *records_[e.index];
    // A child killed on its own leaves its entry behind; the generation test skips it even if the
    // slot now holds another tween.
    if (!c.alive || c.generation != e.generation) continue;
    const double local = position - e.at;
    const double childFull = fullDuration(c, true);
    if (!c.captured) {
      // A child that has not begun is left alone until a forward pass reaches it, so its start
      // value is read only after earlier entries have moved the property.
      if (!forward || local < 0) continue;
    } else {
      // Resting at either end and staying there: leave the property to other tweens.
      const double clamped = std::clamp(local, 0.0, childFull);
      if (clamped == c.elapsed && (clamped <= 0 || clamped >= childFull)) continue;
    }
    // The result is ignored on purpose: a child whose target is gone dies alone and the sequence
    // plays on. Only the sequence's own death stops the pass.
    goTo(e.index, local);
    if (gone()) return false;
  }
  s.sequencePosition = position;
  return true;
}

// Takes started children back to time 0, last entry first. With moves 0 to 5 and then 5 to 10, the
// second writes 5 and the first then writes 0, which is where the replay must begin. Children stay
// captured, so the replay uses the same start values.
void TweenSystem::rewindSequence(uint32_t index) {
  Record& s = *records_[index];
  for (size_t step = s.entries.size(); step-- > 0;) {
    const SequenceEntry& e = s.entries[step];
    if (e.index == kNone) continue;
    Record& c = *records_[e.index];
    if (!c.alive || c.generation != e.generation || !c.captured) continue;
    goTo(e.index, 0);
    if (!s.alive) return;
    c.completed = false;
    c.sequenceLoop = -1;
    c.sequencePosition = -1;
  }
}

// Advances root tweens only; children get their time from their sequence, so a child's own paused
// flag does not stop it.
void TweenSystem::tick(float scaledDelta, float unscaledDelta) {
  updating_ = true;
  const size_t count = active_.size();  // tweens made during this pass start next frame
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = active_[i];
    Record& r = *records_[index];
    if (!r.alive || r.parent != kNone || r.paused) continue;
    if (!targetsAlive(r)) {
      killRecord(index);
      continue;
    }
    float delta = r.unscaled ? unscaledDelta : scaledDelta;
    if (!r.delayDone) {
      r.delayElapsed += delta;
      if (r.delayElapsed < r.delay) continue;
      // Time beyond the delay goes into playback: with a delay of 0.5 and 0.45 already waited, a
      // 0.1 step plays the first 0.05.
      delta = r.delayElapsed - r.delay;
      r.delayDone = true;
    }
    const uint32_t generation = r.generation;
    // The kill follows goTo, so the handle still resolves inside its own onComplete.
    if (goTo(index, r.elapsed + delta) && r.alive && r.generation == generation && r.completed)
      killRecord(index);
  }
  updating_ = false;
  freePending();
}

// ---- kills and queries ----

void TweenSystem::killRecord(uint32_t index) {
  Record& r = *records_[index];
  if (!r.alive) return;
  r.alive = false;
  ++r.generation;
  pendingFree_.push_back(index);
  for (const SequenceEntry& e : r.entries) {
    if (e.index == kNone) continue;
    Record& c = *records_[e.index];
    if (c.alive && c.generation == e.generation) killRecord(e.index);
  }
}

void TweenSystem::freePending() {
  if (pendingFree_.empty()) return;
  for (uint32_t index : pendingFree_) {
    Record& r = *records_[index];
    // Callbacks can hold resources; let them go now rather than at reuse.
    resetRecord(r);
    free_.push_back(index);
  }
  pendingFree_.clear();
  // Dead indices leave active_ in the same call that frees their slots, so a reused slot is never
  // listed twice.
  std::erase_if(active_, [this](uint32_t index) { return !records_[index]->alive; });
}

// hasId separates a tween given an empty id from one never given any.
bool TweenSystem::matchesId(const Record& r, std::string_view id) const {
  return r.hasId && r.id == id;
}

// Returns how many root tweens matched. Nested ones are passed over even if their id fits, because
// their sequence controls them.
int TweenSystem::kill(std::string_view id, bool complete) {
  int matched = 0;
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = active_[i];
    Record& r = *records_[index];
    if (!r.alive || r.parent != kNone || !matchesId(r, id)) continue;
    ++matched;
    if (complete)
      completeHandle(Tween(this, index, r.generation));
    else
      killRecord(index);
  }
  return matched;
}

int TweenSystem::kill(int id, bool complete) {
  int matched = 0;
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = active_[i];
    Record& r = *records_[index];
    // Unset ids hold 0, so without hasIntId a kill of id 0 would hit every tween that has none.
    if (!r.alive || r.parent != kNone || !r.hasIntId || r.intId != id) continue;
    ++matched;
    if (complete)
      completeHandle(Tween(this, index, r.generation));
    else
      killRecord(index);
  }
  return matched;
}

// Compares target, not guard, so setTarget decides the match. A sequence has no target until one
// is set, and its children are not searched.
int TweenSystem::killTweensOf(const Object& target, bool complete) {
  int matched = 0;
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = active_[i];
    Record& r = *records_[index];
    if (!r.alive || r.parent != kNone || !r.hasTarget || r.target.get() != &target) continue;
    ++matched;
    if (complete)
      completeHandle(Tween(this, index, r.generation));
    else
      killRecord(index);
  }
  return matched;
}

// Stops everything, nested tweens included, without completing. Called from a callback during a
// tick, it leaves the recycling to the end of that tick.
void TweenSystem::killAll() {
  for (uint32_t index : active_) killRecord(index);
  if (!updating_) freePending();
}

int TweenSystem::complete(std::string_view id) { return kill(id, true); }
int TweenSystem::complete(int id) { return kill(id, true); }

// Tweens still waiting out their delay count; paused and nested ones do not.
bool TweenSystem::isTweening(const Object& target) const {
  return std::any_of(active_.begin(), active_.end(), [&](uint32_t index) {
    const Record& r = *records_[index];
    return r.alive && !r.paused && r.parent == kNone && r.hasTarget && r.target.get() == &target;
  });
}

bool TweenSystem::isTweening(std::string_view id) const {
  return std::any_of(active_.begin(), active_.end(), [&](uint32_t index) {
    const Record& r = *records_[index];
    return r.alive && !r.paused && r.parent == kNone && matchesId(r, id);
  });
}

size_t TweenSystem::activeCount() const {
  return static_cast<size_t>(std::count_if(active_.begin(), active_.end(), [&](uint32_t index) {
    const Record& r = *records_[index];
    return r.alive && r.parent == kNone;
  }));
}

// ---- handle operations ----

void TweenSystem::setEase(const Tween& t, Ease value) {
  if (Record* r = record(t)) r->ease = value;
}

void TweenSystem::setDelay(const Tween& t, float seconds) {
  Record* r = record(t);
  if (!r) return;
  if (r->parent != kNone) {
    logWarning("A tween inside a sequence takes no delay of its own; ignored");
    return;
  }
  if (r->captured && !r->appliedEarly) {
    logWarning("Tween delay set after the tween started; ignored");
    return;
  }
  r->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  // A zero-length tween has already jumped to its end by now. For move(t, to, 0).setDelay(1) this
  // restores the old position, and the jump happens a second later.
  if (r->delay > 0) undoEarly(*r);
}

void TweenSystem::setLoops(const Tween& t, int count, LoopType type) {
  Record* r = record(t);
  if (!r) return;
  r->loops = count < 0 ? -1 : std::max(1, count);
  r->loopType = type;
}

void TweenSystem::setId(const Tween& t, std::string_view id) {
  if (Record* r = record(t)) {
    r->id.assign(id);
    r->hasId = true;
  }
}

void TweenSystem::setId(const Tween& t, int id) {
  if (Record* r = record(t)) {
    r->intId = id;
    r->hasIntId = true;
  }
}

// The guard stays as it was, so the tween ends when either the new target or the object it writes
// to is destroyed.
void TweenSystem::setTarget(const Tween& t, Object& target) {
  if (Record* r = record(t)) {
    r->target = &target;
    r->hasTarget = true;
  }
}

void TweenSystem::setUnscaled(const Tween& t, bool unscaled) {
  if (Record* r = record(t)) r->unscaled = unscaled;
}

void TweenSystem::setRelative(const Tween& t, bool relative) {
  Record* r = record(t);
  if (!r || r->relative == relative) return;
  if (r->captured && !r->appliedEarly) {
    logWarning("Tween made relative after it started; ignored");
    return;
  }
  // An early-applied tween is redone under the new rule: start 10 and to 5 had written 5, undoing
  // restores 10, and the relative pass writes 15.
  const bool early = r->appliedEarly;
  undoEarly(*r);
  r->relative = relative;
  if (early) applyEarlyIfZero(t.index_);
}

void TweenSystem::setCallback(const Tween& t, int which, std::function<void()> callback) {
  Record* r = record(t);
  if (!r) return;
  if (which == 0) r->onStart = std::move(callback);
  if (which == 1) r->onUpdate = std::move(callback);
  if (which == 2) r->onComplete = std::move(callback);
}

// Adds one thing per call: the tween if given, else the callback, else a gap. A negative time
// means the current end of the sequence. Only an unstarted sequence accepts entries, since its
// length and order are relied on once it plays.
void TweenSystem::addEntry(const Tween& sequence, double at, bool joinPrevious, const Tween* tween,
                           std::function<void()> callback, double intervalAfter) {
  Record* s = record(sequence);
  if (!s) return;
  if (s->kind != Kind::Sequence) {
    logWarning("Sequence calls need a sequence; ignored");
    return;
  }
  if (s->captured) {
    logWarning("A sequence cannot change once it has started; ignored");
    return;
  }
  if (tween != nullptr) {
    Record* c = record(*tween);
    if (!c) {
      logWarning("Cannot add a finished or killed tween to a sequence; ignored");
      return;
    }
    // Refuses the sequence itself, a tween that already has a parent, and any ancestor. If A
    // contains B, adding A to B would make goTo recurse without end.
    bool loop = c == s || c->parent != kNone;
    for (uint32_t p = s->parent; p != kNone && !loop; p = records_[p]->parent)
      loop = p == tween->index_;
    if (loop || (c->captured && !c->appliedEarly)) {
      logWarning("This tween cannot join the sequence (already nested or started); ignored");
      return;
    }
    // Must come before the delay and parent change: the child's value has to wait for its place in
    // the sequence.
    undoEarly(*c);
    if (c->loops < 0) logWarning("An endless tween inside a sequence plays once");
    const double start = joinPrevious ? s->lastEntryAt : (at >= 0 ? at : s->duration);
    // The child's delay is folded into its entry time. Appending a 1 s tween with a 0.5 s delay to
    // a 2 s sequence places it at 2.5 and stretches the length to 3.5, while lastEntryAt stays 2,
    // so a following join starts at 2.
    const double begin = std::max(0.0, start) + c->delay;
    c->delay = 0;
    c->delayDone = true;
    c->parent = sequence.index_;
    s->entries.push_back(SequenceEntry{tween->index_, tween->generation_, begin, {}});
    s->lastEntryAt = std::max(0.0, start);
    s->duration = static_cast<float>(std::max<double>(s->duration, begin + fullDuration(*c, true)));
    return;
  }
  if (callback) {
    const double start = at >= 0 ? at : s->duration;
    s->entries.push_back(SequenceEntry{kNone, 0, start, std::move(callback)});
    s->lastEntryAt = start;
    s->duration = static_cast<float>(std::max<double>(s->duration, start));
    return;
  }
  // A gap adds no entry, only length, so the next append starts later while join still pairs with
  // the entry before the gap.
  if (intervalAfter > 0 && std::isfinite(intervalAfter))
    s->duration = static_cast<float>(s->duration + intervalAfter);
}

void TweenSystem::pause(const Tween& t, bool paused) {
  if (Record* r = record(t)) r->paused = paused;
}

// Accepts a nested tween for a plain kill; its sequence then skips the entry. Completing one is
// refused further down.
void TweenSystem::killHandle(const Tween& t, bool complete) {
  if (!record(t)) return;
  if (complete)
    completeHandle(t);
  else
    killRecord(t.index_);
  if (!updating_) freePending();
}

// Jumps a root tween to its end and kills it. Skipped stages still run: onStart fires if it had
// not yet, then onUpdate, then onComplete.
void TweenSystem::completeHandle(const Tween& t) {
  Record* r = record(t);
  if (!r) return;
  if (r->parent != kNone) {
    logWarning("A tween inside a sequence completes with its sequence; ignored");
    return;
  }
  const uint32_t index = t.index_;
  if (!targetsAlive(*r)) {
    killRecord(index);
    return;
  }
  r->delayDone = true;
  if (r->loops < 0) {
    // Endless: finish the loop that is running.
    const long long loop =
        r->duration > 0 ? static_cast<long long>(std::floor(r->elapsed / r->duration)) : 0;
    // Makes the tween finite so that it has an end to jump to. With duration 2 and elapsed 5, loop
    // 2 is running, so loops becomes 3 and the end is at 6.
    r->loops = static_cast<int>(std::min<long long>(loop + 1, INT_MAX));
  }
  if (goTo(index, fullDuration(*r, false)) && r->alive && r->generation == t.generation_)
    killRecord(index);
}

// A stale or empty handle gives 0. For a sequence this is the length built up so far.
float TweenSystem::durationOf(const Tween& t) const {
  const Record* r = record(t);
  return r ? r->duration : 0;
}

}  // namespace engine
