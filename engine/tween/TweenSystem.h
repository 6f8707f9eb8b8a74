#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

// Runs every tween of a world once per frame, in the Tweens phase.
//
// Rules callers rely on:
// - Tweens update in creation order, so when two tweens drive one property the later one
//   writes last and wins the frame. Tweens never cancel each other.
// - A tween captures its start value when it starts: on its first update once its delay has
//   passed (inside a sequence: when the sequence reaches it).
// - A zero-length tween without delay takes effect at once, inside the call that makes it,
//   so a tween made right after it starts from its value. Its onStart/onComplete callbacks
//   run at the next tween update (the same frame when made before the Tweens phase).
//   Adding a delay or putting it into a sequence undoes the early write; it then applies
//   when its time comes.
// - A tween whose target (or written object) is destroyed is killed silently: no callbacks.
// - The default ease is OutQuad; shakes default to Linear.
class TweenSystem : public WorldSystem {
 public:
  explicit TweenSystem(World& world);
  ~TweenSystem() override;

  // Transform tweens; the transform is the target.
  Tween move(Transform& transform, Vector3 to, float duration);
  Tween moveX(Transform& transform, float to, float duration);
  Tween moveY(Transform& transform, float to, float duration);
  Tween localMove(Transform& transform, Vector3 to, float duration);
  Tween localMoveX(Transform& transform, float to, float duration);
  Tween localMoveY(Transform& transform, float to, float duration);
  Tween anchoredMove(Transform& transform, Vector2 to, float duration);
  Tween anchoredMoveX(Transform& transform, float to, float duration);
  Tween anchoredMoveY(Transform& transform, float to, float duration);
  Tween scale(Transform& transform, Vector3 to, float duration);
  Tween scale(Transform& transform, float to, float duration);
  // Angles interpolate as numbers: 0 -> 360 turns once, -> 720 twice.
  Tween rotate(Transform& transform, float toEulerZ, float duration);
  Tween localRotate(Transform& transform, float toEulerZ, float duration);

  // Shakes of the local position, local z rotation or local scale around their start value;
  // the path comes from the world's random source.
  Tween shakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
  Tween shakeRotation(Transform& transform, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
  Tween shakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);

  // Tweens of any property through callbacks; `target` guards the callbacks' lifetime.
  Tween tweenFloat(Object& target, std::function<float()> getter, std::function<void(float)> setter,
                   float to, float duration);
  Tween tweenInt(Object& target, std::function<int()> getter, std::function<void(int)> setter,
                 int to, float duration);
  Tween tweenColor(Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
                   Color to, float duration);
  // Only the alpha channel moves.
  Tween tweenFade(Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
                  float toAlpha, float duration);
  // A number from `from` to `to` handed to `setter`, with no target.
  Tween tweenNumber(float from, float to, float duration, std::function<void(float)> setter);
  // Reveals `text` code point by code point; markup is skipped and kept closed when
  // `richText` is set. The setter runs when the shown text changes.
  Tween typeText(Object& target, std::function<void(const std::string&)> setter, std::string text,
                 float duration, bool richText = true);

  Tween sequence();
  // Calls `callback` after `delay` seconds (real seconds when `unscaled`).
  Tween delayedCall(float delay, std::function<void()> callback, bool unscaled = false);

  // Stop without completing (or completing first); return how many root tweens matched.
  int kill(std::string_view id, bool complete = false);
  int kill(int id, bool complete = false);
  int killTweensOf(const Object& target, bool complete = false);
  void killAll();
  int complete(std::string_view id);
  int complete(int id);
  bool isTweening(const Object& target) const;
  bool isTweening(std::string_view id) const;
  size_t activeCount() const;

  // Advances every tween; the world calls it in the Tweens phase.
  void tick(float scaledDelta, float unscaledDelta);

 private:
  friend class Tween;
  using Record = tween_detail::Record;

  Record* record(const Tween& handle) const;
  Tween allocate(tween_detail::Kind kind, tween_detail::Property property);
  Tween makeTransformTween(Transform& transform, tween_detail::Property property,
                           tween_detail::Value to, uint8_t mask, float duration);
  Tween makeShake(Transform& transform, tween_detail::Property property, float duration,
                  Vector3 strength, int vibrato, float randomness, bool fadeOut);
  void applyEarlyIfZero(uint32_t index);
  // Shared set-up of the tweens that read and write through callbacks.
  Tween callbackTween(const char* name, Object& target, bool hasAccessors,
                      tween_detail::Property property,
                      const std::function<void(tween_detail::Record&)>& bind, float duration);
  void undoEarly(Record& r);
  void capture(Record& r);
  tween_detail::Value read(const Record& r) const;
  void write(Record& r, const tween_detail::Value& value);
  void applyProgress(Record& r, long long loop, float fraction);
  // Moves a tween to `position` seconds into its loops; false when it died on the way.
  bool goTo(uint32_t index, double position);
  bool runSequenceTo(uint32_t index, double position);
  void rewindSequence(uint32_t index);
  double fullDuration(const Record& r, bool nested) const;
  double sequenceDuration(const Record& r) const;
  bool targetsAlive(const Record& r) const;
  void killRecord(uint32_t index);
  void freePending();
  bool matchesId(const Record& r, std::string_view id) const;

  void setEase(const Tween& t, Ease ease);
  void setDelay(const Tween& t, float seconds);
  void setLoops(const Tween& t, int count, LoopType type);
  void setId(const Tween& t, std::string_view id);
  void setId(const Tween& t, int id);
  void setTarget(const Tween& t, Object& target);
  void setUnscaled(const Tween& t, bool unscaled);
  void setRelative(const Tween& t, bool relative);
  void setCallback(const Tween& t, int which, std::function<void()> callback);
  void addEntry(const Tween& sequence, double at, bool joinPrevious, const Tween* tween,
                std::function<void()> callback, double intervalAfter);
  void pause(const Tween& t, bool paused);
  void killHandle(const Tween& t, bool complete);
  void completeHandle(const Tween& t);
  float durationOf(const Tween& t) const;

  World& world_;
  std::vector<std::unique_ptr<Record>> records_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> pendingFree_;
  std::vector<uint32_t> active_;  // creation order
  bool updating_ = false;
};

}  // namespace engine
