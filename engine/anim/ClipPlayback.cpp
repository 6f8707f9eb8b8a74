/*
 * Moves a time cursor through one clip, reports the events it passes to a sink and poses an object
 * from the result. start sets the cursor, advance moves it and fires events, and apply reads it
 * without moving it. A sink may call start while events fire; the generation counter reveals that,
 * and the rest of the old clip's events are dropped.
 */
#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SpriteFrameTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void ClipPlayback::start(const AnimationClip* clip, bool loop, float normalizedTime) {
  clip_ = clip;
  loop_ = loop;
  loops_ = 0;
  time_ = 0;
  includeStart_ = true;
  // No frame has this index, so the next apply sets the sprite even if the frame number is
  // unchanged.
  shownFrame_ = -2;
  ++generation_;
  if (clip_ == nullptr || clip_->length <= 0 || normalizedTime <= 0) return;
  if (loop_) {
    // Starting a looping 2 second clip at 1.25 gives one finished loop and a time of 0.5.
    const float whole = std::floor(normalizedTime);
    loops_ = static_cast<uint32_t>(std::min(whole, 1.0e6f));
    time_ = (normalizedTime - whole) * clip_->length;
  } else {
    time_ = std::min(normalizedTime, 1.0f) * clip_->length;
  }
  // Events before the starting point count as passed; one exactly at it still fires.
}

float ClipPlayback::normalizedTime() const {
  if (clip_ == nullptr) return 0;
  if (clip_->length <= 0) return 1;
  const float inLoop = time_ / clip_->length;
  return loop_ ? static_cast<float>(loops_) + inLoop : std::min(inLoop, 1.0f);
}

bool ClipPlayback::fireWindow(float lo, bool includeLo, float hi, ClipEventSink& sink) {
  const uint32_t generation = generation_;
  for (const auto& event : clip_->events) {
    // Stopping at the first later event relies on the clip's events being sorted by time.
    if (event.time > hi) break;
    if (event.time < lo || (event.time == lo && !includeLo)) continue;
    if (!sink.fireClipEvent(event) || generation != generation_) return false;
  }
  return true;
}

void ClipPlayback::advance(float delta, ClipEventSink& sink) {
  // Written as a negated test so that a NaN delta is turned away too.
  if (clip_ == nullptr || !(delta > 0)) return;
  const float length = clip_->length;
  const bool includeStart = includeStart_;
  includeStart_ = false;
  const uint32_t generation = generation_;

  if (length <= 0) {
    // A zero-length clip is over at once; its events fire on the first advance.
    if (includeStart) fireWindow(0, true, 0, sink);
    return;
  }
  const float from = time_;
  if (!loop_) {
    const float to = std::min(from + delta, length);
    time_ = to;
    if (to > from || includeStart) fireWindow(from, includeStart, to, sink);
    return;
  }
  const float to = from + delta;
  // From 0.4 in a 0.5 second clip, a delta of 0.7 gives to = 1.1, two wraps and a time of 0.1. The
  // loop below then fires (0.4, 0.5], [0, 0.5] and [0, 0.1].
  const auto wraps = static_cast<uint32_t>(std::floor(to / length));
  time_ = to - static_cast<float>(wraps) * length;
  // Rounding in the subtraction can land just outside the loop; such a time counts as its start.
  if (time_ >= length || time_ < 0) time_ = 0;
  const uint32_t startLoops = loops_;
  loops_ += wraps;
  for (uint32_t k = 0; k <= wraps; ++k) {
    const float lo = k == 0 ? from : 0;
    const float hi = k == wraps ? to - static_cast<float>(k) * length : length;
    if (!fireWindow(lo, k > 0 || includeStart, hi, sink)) return;
    if (generation != generation_ || loops_ != startLoops + wraps) return;
  }
}

void ClipPlayback::apply(GameObject& object) {
  if (clip_ == nullptr) return;
  if (!clip_->tracks.empty()) clip_->applyTracks(object.transform(), time_);
  if (clip_->sprites.empty()) return;
  const int frame = clip_->spriteFrameAt(time_);
  if (frame == shownFrame_ || frame < 0) return;
  // Recorded before the sprite is checked, so a frame without one is not tried again on each
  // apply.
  shownFrame_ = frame;
  const auto& sprite = clip_->sprites[static_cast<size_t>(frame)].sprite;
  if (!sprite) return;  // logged when the clip was loaded
  if (auto* target = object.getComponent<SpriteFrameTarget>()) {
    target->setAnimatedSprite(sprite);
  } else if (!warnedNoTarget_) {
    warnedNoTarget_ = true;
    logWarning("Clip '{}' on '{}' has sprite frames but the object shows no sprite", clip_->name,
               object.name());
  }
}

}  // namespace engine
