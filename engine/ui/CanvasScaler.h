#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sizes a canvas for the screen. With ScaleWithScreenSize the scale blends the width and height
// ratios to the reference resolution in log space: match 0 follows the width, 1 the height.
class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;  // constant pixel size
  Vector2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0;

  void fields(Fields& f) override;

  // In single precision, as the match choice of the game compares single-precision values.
  float scaleFactorFor(Vector2 screenPixels) const;

 private:
  mutable bool warned_ = false;  // the scale is asked for every frame
};

}  // namespace engine
