/*
 * Keeps a clock for one clip and shows the frame that is due on it. Enabling registers the player
 * with the AnimatorSystem; advanceAnimation() then moves elapsed_ on, raises the loop event and
 * calls present(), which takes a frame from the stream and passes it to upload(). The stream is
 * opened by the first present() that needs it and dropped on disable, while elapsed_ stays, so the
 * picture resumes from the same time.
 */
#include "engine/video/VideoPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/SpriteFrameTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/RenderSystem.h"
#include "engine/video/VideoStream.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
// Defined here because destroying stream_ needs the full VideoStream type, which the header only
// declares.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::fields(Fields& f) {
  Component::fields(f);
  f("clip", clip)("playOnAwake", playOnAwake)("isLooping", isLooping)(
      "playbackSpeed", playbackSpeed)("pixelsPerUnit", pixelsPerUnit)("targetCamera", targetCamera);
}

void VideoPlayer::onEnable() {
  world().system<AnimatorSystem>().add(*this, *this);
  if (playOnAwake) play();
}

// The stream's drop count is added to droppedBefore_ before the reset, since it goes away with the
// stream.
void VideoPlayer::onDisable() {
  world().system<AnimatorSystem>().remove(*this);
  if (playing_) pause();
  // A hidden video holds no worker and no frames; showing it again reopens it where it was.
  if (stream_) droppedBefore_ += stream_->dropped();
  stream_.reset();
}

// With a length of 10 and elapsed_ at 23, a looping clip reports 3 and any other reports 10.
double VideoPlayer::time() const {
  const double end = length();
  if (isLooping && end > 0) return std::fmod(elapsed_, end);
  return std::min(elapsed_, end);
}

std::uint64_t VideoPlayer::framesDropped() const {
  return droppedBefore_ + (stream_ ? stream_->dropped() : 0);
}

void VideoPlayer::play() {
  if (!clip) {
    logWarning("VideoPlayer on '{}' has no clip to play", gameObject().name());
    return;
  }
  if (!isLooping && elapsed_ >= clip->length) elapsed_ = advancedTo_ = 0;  // a replay starts over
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
  elapsed_ = 0;
  advancedTo_ = 0;
}

void VideoPlayer::setTime(double seconds) {
  // Without a clip length() is 0, so the time becomes 0 too.
  elapsed_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, length()) : 0.0;
  advancedTo_ = elapsed_;  // a time set is no pass played
}

void VideoPlayer::followClock(double seconds) {
  // Not capped at the length, because a looping clip counts its passes from the full time.
  elapsed_ = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
  followed_ = true;
}

void VideoPlayer::showStill() {
  if (!clip || !clip->still) return;
  if (auto* target = getComponent<SpriteFrameTarget>()) target->setAnimatedSprite(clip->still);
}

void VideoPlayer::advanceAnimation(const Time& time) {
  if (!clip) return;
  if (playing_) {
    const double before = advancedTo_;
    if (!followed_) elapsed_ += static_cast<double>(time.deltaTime) * std::max(0.0f, playbackSpeed);
    const double end = clip->length;
    // A looping clip of length 0 takes the other branch and ends at once, which avoids dividing by
    // zero.
    if (isLooping && end > 0) {
      // One event per pass completed; a clock that jumped far raises it once.
      if (std::floor(elapsed_ / end) > std::floor(before / end)) loopPointReached.raise(*this);
    } else if (elapsed_ >= end) {
      elapsed_ = end;
      playing_ = false;
      loopPointReached.raise(*this);
    }
  }
  followed_ = false;
  advancedTo_ = elapsed_;
  // A clip that has ended is neither playing nor paused, yet it still presents, so a last frame
  // that was not decoded in time can appear later.
  if (playing_ || paused_ || elapsed_ >= length()) present();
}

void VideoPlayer::present() {
  if (!clip || !clip->isVideo()) return;
  // Another clip may have another size, so the texture goes along with the stream.
  if (streamClip_ != clip.get()) {
    stream_.reset();
    streamClip_ = clip.get();
    unplayable_ = false;
    texture_.reset();
    spriteShown_ = false;
    frameTime_ = -1;
  }
  if (!stream_) {
    // Without this flag a clip that fails to open would be opened and logged again every frame.
    if (unplayable_) return;
    auto reader = clip->openReader();
    if (!reader) {
      unplayable_ = true;
      return;
    }
    stream_ = std::make_unique<VideoStream>(std::move(reader), isLooping);
  }
  stream_->setLooping(isLooping);
  const auto frame = stream_->take(elapsed_, world().flags().headless);
  if (!frame) return;
  const double end = clip->length;
  // Stream times run on across passes: 23 in a looping clip of length 10 is frame time 3.
  frameTime_ = isLooping && end > 0 ? std::fmod(frame->time, end) : frame->time;
  ++framesShown_;
  // Uploaded at once, since the pixels are valid only until the next take().
  upload(frame->pixels, stream_->pitch());
}

void VideoPlayer::upload(const std::uint8_t* pixels, int pitch) {
  Renderer* renderer = RenderSystem::of(world()).renderer();
  if (renderer == nullptr) return;  // nothing is drawn: the frame counts as shown all the same
  if (!texture_) {
    texture_ = renderer->textures().blank(clip->info.width, clip->info.height, clip->name);
    if (!texture_) return;
    sprite_ = std::make_shared<Sprite>(Sprite::fromTexture(texture_, {0.5f, 0.5f}, pixelsPerUnit));
    sprite_->name = clip->name;
    spriteShown_ = false;
  }
  // The sprite is handed over only after a first successful upload; later frames change the pixels
  // of the same texture, so it need not be set again.
  if (SDL_UpdateTexture(texture_->sdl(), nullptr, pixels, pitch) != 0) return;
  if (spriteShown_) return;
  if (auto* target = getComponent<SpriteFrameTarget>()) target->setAnimatedSprite(sprite_);
  spriteShown_ = true;
}

}  // namespace engine
