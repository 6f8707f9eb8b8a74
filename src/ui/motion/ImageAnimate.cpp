/*
 * Plays a sprite list by counting frame time in update and writing the due sprite to whichever
 * displays the object has. Play and Stop only move the shared index, timer and running flag,
 * except that Stop also draws.
 */
#include "src/ui/motion/ImageAnimate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/Fields.h"

namespace game {

void ImageAnimate::fields(engine::Fields& f) {
  f("spriteList", spriteList)("timeChange", timeChange)("isLoop", isLoop)("autoPlay", autoPlay);
}

void ImageAnimate::FindDisplays() {
  // The flag is set even when nothing is found, so the lookup runs once and a display added later
  // goes unnoticed.
  if (displaysFound_) return;
  displaysFound_ = true;
  image_ = getComponent<engine::Image>();
  renderer_ = getComponent<engine::SpriteRenderer>();
}

void ImageAnimate::start() {
  FindDisplays();
  if (autoPlay) Play();
}

void ImageAnimate::Play() {
  frameTimer = 0;
  frameIndex = 0;
  isPlaying = true;
}

void ImageAnimate::Stop() {
  isPlaying = false;
  if (spriteList.empty()) return;
  // Stopping jumps to the last sprite instead of freezing on the current one.
  frameIndex = static_cast<std::int32_t>(spriteList.size()) - 1;
  ShowFrame(frameIndex);
}

void ImageAnimate::ShowFrame(std::int32_t index) {
  // Stop may be called before start has run, so the displays are looked up here too.
  FindDisplays();
  if (spriteList.empty() || index < 0) return;
  const auto& sprite = spriteList[static_cast<size_t>(index) % spriteList.size()];
  if (image_) image_->sprite = sprite;
  if (renderer_) renderer_->sprite = sprite;
}

void ImageAnimate::update() {
  FindDisplays();
  const auto count = static_cast<std::int32_t>(spriteList.size());
  if (count == 0 || (!image_ && !renderer_) || timeChange <= 0 || !isPlaying) return;
  if (!isLoop && frameIndex > count) return;
  frameTimer += time().deltaTime;
  if (frameTimer <= timeChange) return;
  // With a timeChange of 0.1, a timer at 0.25 shows one sprite and keeps 0.15, so the next frame
  // shows another.
  frameTimer -= timeChange;
  ShowFrame(frameIndex % count);
  ++frameIndex;
  // With three sprites, the index reaches 3 after the last is drawn; playing ends and that sprite
  // stays.
  if (!isLoop && frameIndex >= count) isPlaying = false;
}

}  // namespace game
