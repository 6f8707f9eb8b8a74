#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/tween/Ease.h"

namespace engine {

class Object;
class TweenSystem;

enum class LoopType { Restart, Yoyo, Incremental };

// A handle to a tween or sequence. It is a slot index plus a generation, so it stays safe to
// use after the tween ended or was killed: every call then does nothing and queries read false.
// Handles must not outlive the world whose TweenSystem made them.
// Setters return the handle so calls chain: tweens.move(t, to, 1).setEase(Ease::Linear).
class Tween {
 public:
  Tween() = default;

  bool isActive() const;   // alive (waiting, playing or paused)
  bool isPlaying() const;  // alive and not paused
  bool isSequence() const;

  Tween setEase(Ease ease) const;
  Tween setDelay(float seconds) const;
  // count -1 loops forever; 0 is treated as 1.
  Tween setLoops(int count, LoopType type = LoopType::Restart) const;
  Tween setId(std::string_view id) const;
  Tween setId(int id) const;
  // Kills by target match it; a tween also dies silently when its target is destroyed.
  Tween setTarget(Object& target) const;
  // Unscaled tweens run on real time and keep going when the time scale is 0.
  Tween setUpdate(bool unscaled) const;
  // The end value is an offset from the start value captured when the tween starts.
  Tween setRelative(bool relative = true) const;
  Tween onStart(std::function<void()> callback) const;
  Tween onUpdate(std::function<void()> callback) const;
  Tween onComplete(std::function<void()> callback) const;

  // Sequence building; on a plain tween these log a warning and do nothing. An added tween
  // is driven by the sequence from then on.
  Tween append(Tween tween) const;
  Tween join(Tween tween) const;  // starts with the previously added entry
  Tween insert(float atSeconds, Tween tween) const;
  Tween appendInterval(float seconds) const;
  Tween appendCallback(std::function<void()> callback) const;
  Tween insertCallback(float atSeconds, std::function<void()> callback) const;

  void pause() const;
  void play() const;
  // Stops without completing; with `complete` it jumps to the end first.
  void kill(bool complete = false) const;
  // Jumps to the end (the end of the current loop for endless loops), fires onComplete once
  // and ends the tween.
  void complete() const;

  float duration() const;  // one loop, without delay
  bool operator==(const Tween&) const = default;

 private:
  friend class TweenSystem;
  Tween(TweenSystem* system, uint32_t index, uint32_t generation)
      : system_(system), index_(index), generation_(generation) {}

  TweenSystem* system_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
