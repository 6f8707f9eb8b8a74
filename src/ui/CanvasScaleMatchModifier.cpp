#include "src/ui/CanvasScaleMatchModifier.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/screen/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

engine::Vector2 CanvasScaleMatchModifier::GetScreenSize(engine::World& world) {
  return engine::Screen::of(world).size();
}

float CanvasScaleMatchModifier::MatchFor(float w, float h, engine::Vector2 reference) {
  if (!(w > 0)) return 0;
  const float shape = h * reference.x / w;
  return shape < reference.y ? 1.0f : 0.0f;
}

void CanvasScaleMatchModifier::awake() {
  scaler = getComponent<engine::CanvasScaler>();
  if (!scaler)
    engine::logWarning("CanvasScaleMatchModifier on {} has no canvas scaler beside it",
                       gameObject().name());
  UpdateMatch();
}

void CanvasScaleMatchModifier::update() {
  // A phone's screen keeps its shape; a desktop window may be resized at any time.
  if (world().flags().isEditor || !engine::Screen::of(world()).isMobilePlatform()) UpdateMatch();
}

void CanvasScaleMatchModifier::UpdateMatch() {
  const engine::Vector2 size = GetScreenSize(world());
  // The height counts too: a window made only taller or shorter changes its shape.
  if (size.x == lastScreenWidth && size.y == lastScreenHeight_) return;
  lastScreenWidth = size.x;
  lastScreenHeight_ = size.y;
  if (scaler) scaler->matchWidthOrHeight = MatchFor(size.x, size.y, referenceResolution);
  engine::Canvas::forceUpdateCanvases(world());
}

}  // namespace game
