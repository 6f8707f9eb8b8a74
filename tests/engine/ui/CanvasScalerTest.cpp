/*
 * Checks how CanvasScaler turns a screen size into a scale factor and how the canvas size follows
 * from it. A parameterised test compares the factor for several screens and match values; the
 * others cover a rounding edge, an unusable reference and the result seen through a real canvas.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;

struct ScaleCase {
  float width, height, match, expected;
};

class CanvasScalerMatch : public ::testing::TestWithParam<ScaleCase> {};

// Reference 640 x 1137.7778 (9:16): exact 9:16 screens scale the same whichever side is
// followed; others follow the chosen side, or a log-space blend of both.
TEST_P(CanvasScalerMatch, ScalesWithTheChosenSide) {
  const ScaleCase c = GetParam();
  CanvasScaler scaler;
  scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {640, 1137.7778f};
  // 0 follows the width (1080 / 640 = 1.6875) and 1 the height (1800 / 1137.7778 = 1.582). At 0.5
  // the factor is the square root of their product, 1.6339.
  scaler.matchWidthOrHeight = c.match;
  EXPECT_NEAR(scaler.scaleFactorFor({c.width, c.height}), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerMatch,
    ::testing::Values(ScaleCase{1080, 1920, 0, 1.6875f}, ScaleCase{1080, 1920, 1, 1.6875f},
                      ScaleCase{720, 1280, 0, 1.125f}, ScaleCase{720, 1280, 1, 1.125f},
                      ScaleCase{1080, 1800, 1, 1800 / 1137.7778f},
                      ScaleCase{1080, 2400, 0, 1.6875f},
                      // Halfway: the geometric mean of the two ratios.
                      ScaleCase{1080, 1800, 0.5f, 1.6339f}, ScaleCase{1920, 1080, 1, 0.9492f}));

TEST(CanvasScaler, NineBySixteenRatioIsNotBelowTheReferenceInSinglePrecision) {
  // The match choice compares h * 640 / w with 1137.7778 in single precision.
  float w = 1080, h = 1920;
  // The exact ratio 1137.777... is a little below the constant, but both round to the same float.
  // In double precision the left side would be smaller and the comparison would turn true.
  EXPECT_FALSE(h * 640.0f / w < 1137.7778f);
  w = 720, h = 1280;
  EXPECT_FALSE(h * 640.0f / w < 1137.7778f);
}

TEST(CanvasScaler, UnusableReferenceFallsBackToOneAndLogsOnce) {
  LogCapture log;
  CanvasScaler scaler;
  scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
  // A zero width can't be divided by, so the factor falls back to 1. The second call checks that
  // the message is not repeated.
  scaler.referenceResolution = {0, 600};
  EXPECT_EQ(scaler.scaleFactorFor({800, 600}), 1.0f);
  EXPECT_EQ(scaler.scaleFactorFor({800, 600}), 1.0f);
  EXPECT_EQ(log.count("Canvas scaler"), 1u);
}

TEST(CanvasScaler, CanvasSizeIsTheScreenOverTheScale) {
  uitest::UiWorld ui(1080, 1920);
  auto* scaler = ui.canvas->gameObject().addComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {540, 960};
  EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 2.0f);
  // 1080 / 540 and 1920 / 960 are both 2, so the match value doesn't matter here.
  EXPECT_EQ(ui.canvas->canvasSize(), (Vector2{540, 960}));
}

}  // namespace
