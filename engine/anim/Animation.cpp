/*
 * Enabling the component registers it with the AnimatorSystem and may start its clip; disabling
 * undoes both. Each advance moves the playback, fires the clip's events, then applies the pose.
 * Event receivers may stop, restart or destroy the component, so its state is checked again after
 * they run.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/Fields.h"

namespace engine {

void Animation::fields(Fields& f) {
  Component::fields(f);
  f("clip", clip)("playAutomatically", playAutomatically);
}

void Animation::onEnable() {
  world().system<AnimatorSystem>().add(*this, *this);
  if (playAutomatically && clip) play();
}

void Animation::onDisable() {
  world().system<AnimatorSystem>().remove(*this);
  stop();
}

bool Animation::play() {
  if (!clip) {
    logWarning("Animation on '{}' has no clip to play", gameObject().name());
    return false;
  }
  playingClip_ = clip;  // held while it plays, even if `clip` is replaced
  playback_.start(playingClip_.get(), playingClip_->loop);
  playing_ = true;
  playback_.apply(gameObject());
  return true;
}

void Animation::stop() {
  playing_ = false;
  playback_.clear();
  playingClip_.reset();
}

bool Animation::fireClipEvent(const AnimationEvent& event) {
  Ref<Animation> self(this);
  const uint32_t generation = playback_.generation();
  dispatchAnimationEvent(gameObject(), event, receivers_);
  return self && playing_ && generation == playback_.generation();
}

void Animation::advanceAnimation(const Time& time) {
  if (!playing_) return;
  // An event may call stop() or play() and replace playingClip_; this copy keeps the clip alive
  // until advance() returns.
  const auto held = playingClip_;
  Ref<Animation> self(this);
  const uint32_t generation = playback_.generation();
  playback_.advance(time.deltaTime, *this);
  if (!self || !playing_ || generation != playback_.generation()) return;
  playback_.apply(gameObject());
  // Unlike stop(), reaching the end leaves playback_ and playingClip_ in place.
  if (playback_.finished()) playing_ = false;
}

}  // namespace engine
