/*
 * Computes how many screen pixels one canvas unit covers, either as a fixed factor or from the
 * screen's ratio to a reference size.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/serialize/Fields.h"

namespace engine {

void CanvasScaler::fields(Fields& f) {
  f("uiScaleMode", uiScaleMode)("scaleFactor", scaleFactor);
  f("referenceResolution", referenceResolution)("matchWidthOrHeight", matchWidthOrHeight);
}

float CanvasScaler::scaleFactorFor(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  // The logarithms below need positive ratios.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) {
    if (!warned_)
      logWarning("Canvas scaler: reference {}x{} or screen {}x{} unusable; scale 1",
                 referenceResolution.x, referenceResolution.y, screen.x, screen.y);
    warned_ = true;
    return 1.0f;
  }
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  // Logs make opposite ratios cancel: for 800x600 on a 1600x300 screen with match 0.5, 1 and -1
  // blend to 0, so the scale is 1.
  float blended = lerp(logWidth, logHeight, clamp01(matchWidthOrHeight));
  return std::exp2(blended);
}

}  // namespace engine
