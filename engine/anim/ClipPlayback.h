#pragma once

#include <cstdint>

#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;

// Where events of an advancing clip go. Answer false to stop firing the rest of the frame's
// events (the playback was restarted or its owner went away).
class ClipEventSink {
 public:
  virtual ~ClipEventSink() = default;
  virtual bool fireClipEvent(const AnimationEvent& event) = 0;
};

// The time cursor of one playing clip: advances, fires each event exactly once as its time is
// passed (in every loop of a looping clip), and poses the object (sprite frame, float tracks).
class ClipPlayback {
 public:
  // The clip must outlive the playback or the next start().
  void start(const AnimationClip* clip, bool loop, float normalizedTime = 0);
  void clear() { start(nullptr, false); }

  // Moves clip time forward by `delta` seconds (ignored when <= 0).
  void advance(float delta, ClipEventSink& sink);
  // Sets the sprite (only when the frame changes) and the float tracks.
  void apply(GameObject& object);

  const AnimationClip* clip() const { return clip_; }
  bool loop() const { return loop_; }
  float time() const { return time_; }  // within the current loop
  float length() const { return clip_ ? clip_->length : 0; }
  // Counts loops for a looping clip (1.25 = a quarter into the second loop); 0..1 otherwise.
  float normalizedTime() const;
  bool finished() const { return !loop_ && normalizedTime() >= 1; }
  // Bumped by start(); lets callers notice a restart made while events fired.
  uint32_t generation() const { return generation_; }

 private:
  // Fires events with local times in [lo, hi] (lo exclusive unless `includeLo`).
  bool fireWindow(float lo, bool includeLo, float hi, ClipEventSink& sink);

  const AnimationClip* clip_ = nullptr;
  bool loop_ = false;
  float time_ = 0;
  uint32_t loops_ = 0;
  bool includeStart_ = true;
  int shownFrame_ = -2;
  bool warnedNoTarget_ = false;
  uint32_t generation_ = 0;
};

}  // namespace engine
