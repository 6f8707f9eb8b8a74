/*
 * Keeps a playback clock over a still picture: play() starts it and hands the still to the
 * object's sprite target, and each step moves time_ by scaled frame time up to the clip's length,
 * where it wraps or stops and raises loopPointReached.
 */
#include "engine/anim/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/SpriteFrameTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/Fields.h"

namespace engine {

void VideoPlayer::fields(Fields& f) {
  Component::fields(f);
  f("clip", clip)("playOnAwake", playOnAwake)("isLooping", isLooping)(
      "playbackSpeed", playbackSpeed)("targetCamera", targetCamera);
}

void VideoPlayer::onEnable() {
  world().system<AnimatorSystem>().add(*this, *this);
  if (playOnAwake) play();
}

void VideoPlayer::onDisable() {
  world().system<AnimatorSystem>().remove(*this);
  // Pausing keeps time_, so a later play() carries on from the same place.
  if (playing_) pause();
}

void VideoPlayer::play() {
  if (!clip) {
    logWarning("VideoPlayer on '{}' has no clip to play", gameObject().name());
    return;
  }
  if (time_ >= clip->length) time_ = 0;  // replay after the end starts over
  playing_ = true;
  paused_ = false;
  showStill();
}

void VideoPlayer::pause() {
  if (!playing_ && !paused_) return;
  playing_ = false;
  paused_ = true;
}

void VideoPlayer::stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void VideoPlayer::setTime(double seconds) { time_ = std::clamp(seconds, 0.0, length()); }

void VideoPlayer::showStill() {
  if (!clip || !clip->still) return;
  if (auto* target = getComponent<SpriteFrameTarget>()) target->setAnimatedSprite(clip->still);
}

void VideoPlayer::advanceAnimation(const Time& time) {
  if (!playing_ || !clip) return;
  time_ += static_cast<double>(time.deltaTime) * std::max(0.0f, playbackSpeed);
  const double end = clip->length;
  if (time_ < end) return;
  // A zero-length clip takes the other branch even when looping, as fmod by 0 gives NaN. With
  // length 10, 10.3 wraps to 0.3.
  if (isLooping && end > 0) {
    time_ = std::fmod(time_, end);
  } else {
    time_ = end;
    playing_ = false;
  }
  // Raised last, so a handler that calls play() or stop() has the final say over the state.
  loopPointReached.raise(*this);
}

}  // namespace engine
