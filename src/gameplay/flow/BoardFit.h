#pragma once

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Screen;
}  // namespace engine

namespace game {

// Keeps the play board in the screen's safe area: the camera is sized and moved so that the
// board's box (the lanes' width, and the half height chosen at load) fills the safe area. The
// board itself keeps its world size once notes are on their way; a resized window only moves
// the camera, so every lane and the tap line stay in view and notes keep their timing.
class BoardFit {
 public:
  // At load: chooses the board's half height for the safe area's shape and places the camera.
  // Answers the half height, which the board's markers are scaled to.
  float fit(engine::Camera& camera, const engine::Screen& screen);
  // Each frame: places the camera again when the window or its safe area changed.
  void follow(engine::Camera& camera, const engine::Screen& screen);

  // The camera's half height and centre that show a board of `boardHalfHeight` in the safe
  // area `safe` (pixels, origin bottom-left) of a `screen`-pixel window. A safe area without
  // size counts as the whole screen.
  static float cameraSize(float boardHalfHeight, engine::Rect safe, engine::Vector2 screen,
                          engine::Vector2& centre);

 private:
  void place(engine::Camera& camera, const engine::Screen& screen);

  float halfHeight_ = 0;
  engine::Vector2 size_{};
  engine::Rect safe_{};
};

}  // namespace game
