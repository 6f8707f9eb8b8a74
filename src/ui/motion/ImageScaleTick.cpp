/*
 * Each beat runs two chained tweens, out to the punch scale and back to the scale stored by start.
 * Both carry this component as target, which lets the next beat stop whichever one is running.
 */
#include "src/ui/motion/ImageScaleTick.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "engine/tween/TweenSystem.h"

namespace game {

void ImageScaleTick::fields(engine::Fields& f) { f("scale", scale)("time", time); }

void ImageScaleTick::start() {
  const engine::Vector3 now = transform().localScale;
  restScale = {now.x, now.y};
}

void ImageScaleTick::Tick(std::int32_t) {
  auto& tweens = world().system<engine::TweenSystem>();
  tweens.killTweensOf(*this);
  // Stopping a tween leaves the scale wherever it was, so it is put back before the new punch.
  transform().localScale = {restScale.x, restScale.y, 0};
  // The callback runs later, when the component may be gone, hence the checked reference instead
  // of a bare this.
  engine::Ref<ImageScaleTick> self(this);
  tweens.scale(transform(), engine::Vector3{scale.x, scale.y, 0}, time)
      .setTarget(*this)
      .onComplete([self] {
        if (self) self->ScaleBack();
      });
}

void ImageScaleTick::ScaleBack() {
  world()
      .system<engine::TweenSystem>()
      .scale(transform(), engine::Vector3{restScale.x, restScale.y, 0}, time)
      .setTarget(*this);
}

}  // namespace game
