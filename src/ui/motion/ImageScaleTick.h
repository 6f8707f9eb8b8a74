#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/song/beat/IBeatReceiver.h"

namespace game {

// A scale punch on every beat of a beat clock that lists the object: grow to `scale` over
// `time`, then back to the rest scale over `time`.
class ImageScaleTick : public engine::Component, public IBeatReceiver {
 public:
  engine::Vector2 scale{1, 1};
  float time = 0.5f;
  engine::Vector2 restScale{1, 1};  // taken at the first frame

  void fields(engine::Fields& f) override;
  void start() override;
  // The tempo is not used. A beat that comes while a punch still runs starts a fresh one from
  // the rest scale: the older tweens are stopped, so two never fight over the scale.
  void Tick(std::int32_t bpm) override;

 private:
  void ScaleBack();
};

}  // namespace game
