#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/platform/screen/Screen.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace game {

// Sits on a UI canvas and fits its child "SafeArea" to the screen's safe area (the part not
// covered by notches), and watches the screen for changes: on a phone its orientation and safe
// area, in a desktop window its size. The first live helper does the watching for all.
class CanvasHelper : public engine::Component {
 public:
  static inline engine::Event<> onOrientationChange;
  static inline engine::Event<> onResolutionChange;

  static bool isLandscape() { return isLandscape_; }
  // The first helper's canvas size in canvas units; needs a live helper.
  static engine::Vector2 GetCanvasSize();
  // The size value of the first "SafeArea" child; the canvas size when no helper has one.
  static engine::Vector2 GetSafeAreaSize();

  // A fresh program state for tests that run several worlds in one process.
  static void ResetForTests();

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void ApplySafeArea();
  static void ResolutionChanged(engine::Screen& screen);
  static void OrientationChanged(engine::Screen& screen);
  static void SafeAreaChanged(engine::Screen& screen);
  static void applyAll();

  static inline std::vector<engine::Ref<CanvasHelper>> helpers;
  static inline bool isLandscape_ = false;
  static inline bool screenStateCaptured = false;
  static inline engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
  static inline engine::Vector2 lastScreenSize{0, 0};
  static inline engine::Rect lastSafeArea{};

  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::Transform> safeAreaTransform;
};

// Safe-area anchors for a canvas of `canvasPixels`: the minimum and maximum anchor that make a
// stretched child cover exactly `safeArea` (pixels, origin bottom-left). False for a canvas
// without area (a minimised window), whose anchors would not be numbers.
bool SafeAreaAnchors(engine::Rect safeArea, engine::Vector2 canvasPixels, engine::Vector2& min,
                     engine::Vector2& max);

}  // namespace game
