/*
 * Works out an orthographic camera that fits the board into the safe area. fit chooses the half
 * height once and follow reuses it, so a later resize changes the camera and not the board; both
 * go through place, which records the screen state that follow compares.
 */
#include "src/gameplay/flow/BoardFit.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/platform/screen/Screen.h"
#include "engine/ui/Camera.h"
#include "src/gameplay/flow/StageWiring.h"

namespace game {

namespace {

engine::Rect usableSafeArea(engine::Rect safe, engine::Vector2 screen) {
  if (safe.width > 0 && safe.height > 0) return safe;
  return {0, 0, screen.x, screen.y};
}

}  // namespace

// For a half height of 5 and a 1000 x 2000 safe area at the bottom of a 1000 x 2200 window, the
// width needs 3.2 * 2 = 6.4, which wins over 5. The size becomes 6.4 * 2200 / 2000 = 7.04, and the
// centre moves up by 0.64.
float BoardFit::cameraSize(float boardHalfHeight, engine::Rect safe, engine::Vector2 screen,
                           engine::Vector2& centre) {
  safe = usableSafeArea(safe, screen);
  centre = {0, 0};
  if (!(safe.width > 0 && safe.height > 0)) return boardHalfHeight;
  // The safe area's half height in world units: the board's, or more when the safe area is
  // too narrow for the lanes.
  const float safeHalfHeight =
      std::max(boardHalfHeight, kBoardHalfWidth * safe.height / safe.width);
  const float size = safeHalfHeight * screen.y / safe.height;
  const float pixelsPerUnit = screen.y / (2 * size);
  // World (0, 0) shows at the middle of the safe area.
  centre = {-(safe.x + safe.width / 2 - screen.x / 2) / pixelsPerUnit,
            -(safe.y + safe.height / 2 - screen.y / 2) / pixelsPerUnit};
  return size;
}

float BoardFit::fit(engine::Camera& camera, const engine::Screen& screen) {
  const engine::Rect safe = usableSafeArea(screen.safeArea(), screen.size());
  halfHeight_ = cameraSizeFor(safe.height > 0 ? safe.width / safe.height : 0);
  place(camera, screen);
  return halfHeight_;
}

void BoardFit::follow(engine::Camera& camera, const engine::Screen& screen) {
  // Zero until fit has run, when there is no board to place yet.
  if (halfHeight_ <= 0) return;
  if (screen.size() == size_ && screen.safeArea() == safe_) return;
  place(camera, screen);
}

void BoardFit::place(engine::Camera& camera, const engine::Screen& screen) {
  size_ = screen.size();
  safe_ = screen.safeArea();
  engine::Vector2 centre;
  camera.orthographicSize = cameraSize(halfHeight_, safe_, size_, centre);
  engine::Vector3& position = camera.transform().localPosition;
  position.x = centre.x;
  position.y = centre.y;
}

}  // namespace game
