#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasScaler;
class World;
}  // namespace engine

namespace game {

// Chooses whether a canvas scales with the screen's width or its height: screens wider than
// 9:16 portrait (640 x 1137.7778) follow the height, the others the width. On a phone it
// chooses once; in a desktop window (or the editor) it chooses again when the size changes.
class CanvasScaleMatchModifier : public engine::Component {
 public:
  engine::Vector2 referenceResolution{640, 1137.7778f};
  float lastScreenWidth = 0;

  static engine::Vector2 GetScreenSize(engine::World& world);
  // 0 (follow the width) or 1 (follow the height) for a screen of w x h pixels, compared in
  // single precision: 1080 x 1920 gives exactly 1137.7778 there and stays with the width.
  static float MatchFor(float w, float h, engine::Vector2 reference);

  void awake() override;
  void update() override;

 private:
  void UpdateMatch();

  engine::Ref<engine::CanvasScaler> scaler;
  float lastScreenHeight_ = 0;
};

}  // namespace game
