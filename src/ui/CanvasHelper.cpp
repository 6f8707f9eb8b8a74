/*
 * Fits each canvas's "SafeArea" child to the screen and reports screen changes. All helpers share
 * one static list and one remembered screen state. Each joins the list in awake, the front one
 * compares the screen with that state in update, and a difference refits the canvases, raises an
 * event or both.
 */
#include "src/ui/CanvasHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace game {

bool SafeAreaAnchors(engine::Rect safeArea, engine::Vector2 canvasPixels, engine::Vector2& min,
                     engine::Vector2& max) {
  // Written as a negated test so that NaN sizes are refused along with zero and negative ones.
  if (!(canvasPixels.x > 0 && canvasPixels.y > 0)) return false;
  // For example, a 1000x2000 canvas with a safe area at (0, 100) sized 1000x1800 gives min (0,
  // 0.05) and max (1, 0.95).
  min = {safeArea.x / canvasPixels.x, safeArea.y / canvasPixels.y};
  max = {(safeArea.x + safeArea.width) / canvasPixels.x,
         (safeArea.y + safeArea.height) / canvasPixels.y};
  return true;
}

void CanvasHelper::ResetForTests() {
  // The statics outlive a world, so helpers and handlers of an earlier one would otherwise carry
  // over.
  helpers.clear();
  isLandscape_ = false;
  screenStateCaptured = false;
  lastOrientation = engine::ScreenOrientation::Portrait;
  lastScreenSize = {0, 0};
  lastSafeArea = {};
  onOrientationChange.clear();
  onResolutionChange.clear();
}

engine::Vector2 CanvasHelper::GetCanvasSize() {
  // Dead references go first, because the front entry is dereferenced below.
  std::erase_if(helpers, [](const engine::Ref<CanvasHelper>& h) { return !h; });
  if (helpers.empty()) return {0, 0};
  const CanvasHelper& first = *helpers.front();
  // A root canvas's rect is as large as the canvas, also before its first layout.
  if (first.canvas_ && first.canvas_->isRootCanvas()) return first.canvas_->canvasSize();
  return first.transform().sizeDelta();
}

engine::Vector2 CanvasHelper::GetSafeAreaSize() {
  for (const auto& helper : helpers)
    if (helper && helper->safeAreaTransform) return helper->safeAreaTransform->sizeDelta();
  return GetCanvasSize();
}

void CanvasHelper::awake() {
  if (std::find(helpers.begin(), helpers.end(), this) == helpers.end()) helpers.push_back(this);
  canvas_ = getComponent<engine::Canvas>();
  engine::Transform* child = transform().find("SafeArea");
  // Only a direct child with a rect is accepted; otherwise the reference stays empty and
  // ApplySafeArea does nothing.
  if (child != nullptr && child->parent() == &transform() && child->isRect)
    safeAreaTransform = child;
  // Captured by the first helper only, so a canvas made later does not overwrite the state and
  // hide a change not yet noticed.
  if (!screenStateCaptured) {
    engine::Screen& screen = engine::Screen::of(world());
    lastOrientation = screen.orientation();
    lastScreenSize = screen.size();
    lastSafeArea = screen.safeArea();
    screenStateCaptured = true;
  }
}

void CanvasHelper::start() { ApplySafeArea(); }

void CanvasHelper::onDestroy() {
  std::erase_if(helpers, [this](const engine::Ref<CanvasHelper>& h) { return !h || h == this; });
}

void CanvasHelper::update() {
  std::erase_if(helpers, [](const engine::Ref<CanvasHelper>& h) { return !h; });
  // When the front helper is destroyed the next one takes over, and the shared state lets it carry
  // on from the same values.
  if (helpers.empty() || helpers.front() != this) return;
  engine::Screen& screen = engine::Screen::of(world());
  if (!screen.isMobilePlatform()) {
    if (screen.size() != lastScreenSize) ResolutionChanged(screen);
    return;
  }
  if (screen.orientation() != lastOrientation) OrientationChanged(screen);
  if (screen.safeArea() != lastSafeArea) SafeAreaChanged(screen);
}

void CanvasHelper::ApplySafeArea() {
  engine::Transform* area = safeAreaTransform.get();
  if (area == nullptr) return;
  const engine::Vector2 pixels =
      canvas_ ? canvas_->screenSize() : engine::Screen::of(world()).size();
  engine::Vector2 min, max;
  if (!SafeAreaAnchors(engine::Screen::of(world()).safeArea(), pixels, min, max)) {
    engine::logWarning("Canvas {} has no area ({}x{} pixels); safe area left as it was",
                       gameObject().name(), pixels.x, pixels.y);
    return;
  }
  // Anchors are fractions of the parent, so they need no conversion from pixels to canvas units.
  area->rect.anchorMin = min;
  area->rect.anchorMax = max;
}

void CanvasHelper::applyAll() {
  // A copy: a handler may create or destroy canvases.
  const auto live = helpers;
  for (const auto& helper : live)
    if (helper) helper->ApplySafeArea();
}

void CanvasHelper::ResolutionChanged(engine::Screen& screen) {
  if (screen.size() == lastScreenSize) return;
  // The new state is stored before the event, so a handler that asks isLandscape gets the new
  // shape. A square window counts as portrait.
  lastScreenSize = screen.size();
  isLandscape_ = screen.height() < screen.width();
  // A resized desktop window keeps every safe area fitted to the new shape.
  applyAll();
  onResolutionChange.raise();
}

void CanvasHelper::OrientationChanged(engine::Screen& screen) {
  lastOrientation = screen.orientation();
  lastScreenSize = screen.size();
  isLandscape_ = screen.isLandscape();
  onOrientationChange.raise();
}

void CanvasHelper::SafeAreaChanged(engine::Screen& screen) {
  if (screen.safeArea() == lastSafeArea) return;
  lastSafeArea = screen.safeArea();
  applyAll();
}

}  // namespace game
