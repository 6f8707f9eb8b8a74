/*
 * Checks how canvases follow the screen: whether scaling goes by width or height, which anchors
 * fit a child to the safe area, and how CanvasHelper applies them when the screen changes. The
 * first two tests feed tables of sizes to plain functions. The others build canvases in a FlowTest
 * world, change the simulated screen and step a frame, after which the helper must have reacted.
 * CanvasHelper's events and sizes are static, shared by all canvases, so the fixture resets them
 * around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/platform/screen/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "src/ui/CanvasHelper.h"
#include "src/ui/CanvasScaleMatchModifier.h"
#include "tests/ui/FlowTestWorld.h"

namespace game {
namespace {

using testing::FlowTest;

TEST(CanvasScaleMatch, FollowsTheHeightOnlyForScreensWiderThanNineBySixteen) {
  struct Case {
    int w, h;
    // 0 follows the width, 1 the height. Scaled to the reference width of 640, 1080x1800 becomes
    // 1066.7 high, less than 1137.7778, so it follows the height; 1080x2400 becomes 1422.2 and
    // stays with the width.
    float match;
  };
  // In double precision the first four come out below 1137.7778 and would follow the height.
  for (const Case& c : {Case{1080, 1920, 0}, Case{720, 1280, 0}, Case{1440, 2560, 0},
                        Case{1242, 2208, 0}, Case{1080, 1800, 1}, Case{1080, 2400, 0}})
    EXPECT_EQ(CanvasScaleMatchModifier::MatchFor(static_cast<float>(c.w), static_cast<float>(c.h),
                                                 {640, 1137.7778f}),
              c.match)
        << c.w << "x" << c.h;
}

TEST(SafeAreaAnchors, CoverExactlyTheSafeArea) {
  struct Case {
    const char* name;
    engine::Rect safeArea;
    engine::Vector2 canvas, min, max;
  };
  // Anchors are fractions of the canvas: min is the area's corner over the canvas size, max is
  // corner plus size over it. The top notch gives 1824 / 1920 = 0.95; the landscape case gives (96
  // + 2244) / 2436 and (63 + 1017) / 1125.
  const Case cases[] = {
      {"no notch", {0, 0, 1080, 1920}, {1080, 1920}, {0, 0}, {1, 1}},
      {"top notch", {0, 0, 1080, 1824}, {1080, 1920}, {0, 0}, {1, 0.95f}},
      {"landscape insets",
       {96, 63, 2244, 1017},
       {2436, 1125},
       {96.0f / 2436, 63.0f / 1125},
       {2340.0f / 2436, 1080.0f / 1125}},
  };
  for (const Case& c : cases) {
    engine::Vector2 min, max;
    ASSERT_TRUE(SafeAreaAnchors(c.safeArea, c.canvas, min, max)) << c.name;
    EXPECT_FLOAT_EQ(min.x, c.min.x) << c.name;
    EXPECT_FLOAT_EQ(min.y, c.min.y) << c.name;
    EXPECT_FLOAT_EQ(max.x, c.max.x) << c.name;
    EXPECT_FLOAT_EQ(max.y, c.max.y) << c.name;
  }
  // The 7s are markers: a refused call must leave its outputs as they were. A canvas of size zero
  // has no fractions to give, as they would need a division by zero.
  engine::Vector2 min{7, 7}, max{7, 7};
  EXPECT_FALSE(SafeAreaAnchors({0, 0, 0, 0}, {0, 0}, min, max)) << "a minimised window";
  EXPECT_EQ(min, (engine::Vector2{7, 7}));
}

class CanvasFitTest : public FlowTest {
 protected:
  CanvasFitTest() {
    CanvasHelper::ResetForTests();
    screen().setSize(1080, 1920);
  }
  // Test handlers capture locals by reference, so they have to be dropped before a later test can
  // raise the same static events.
  ~CanvasFitTest() override { CanvasHelper::ResetForTests(); }

  engine::Screen& screen() { return engine::Screen::of(world()); }

  // A canvas with a stretched "SafeArea" child (unless told otherwise) and its helper.
  engine::Transform* makeCanvas(const char* name, bool withSafeArea = true) {
    world().beginBuild();
    auto* root = world().createObject(name);
    root->addComponent<engine::Canvas>();
    engine::Transform* area = nullptr;
    if (withSafeArea) {
      auto* child = world().createObject("SafeArea", &root->transform());
      child->transform().isRect = true;
      // Both anchors start at the centre, a result no safe area in these tests produces, so a
      // helper that wrote nothing would be noticed.
      child->transform().rect.anchorMin = {0.5f, 0.5f};
      child->transform().rect.anchorMax = {0.5f, 0.5f};
      area = &child->transform();
    }
    root->addComponent<CanvasHelper>();
    world().endBuild();
    // Null when the canvas was made without a safe area.
    return area;
  }
  static void expectAnchors(const engine::Transform& area, engine::Vector2 min, engine::Vector2 max,
                            const char* when) {
    EXPECT_FLOAT_EQ(area.rect.anchorMin.x, min.x) << when;
    EXPECT_FLOAT_EQ(area.rect.anchorMin.y, min.y) << when;
    EXPECT_FLOAT_EQ(area.rect.anchorMax.x, max.x) << when;
    EXPECT_FLOAT_EQ(area.rect.anchorMax.y, max.y) << when;
  }
};

TEST_F(CanvasFitTest, TheFirstFrameFitsTheSafeAreaAndACanvasWithoutOneIsLeftAlone) {
  screen().setSafeArea({0, 0, 1080, 1824});
  engine::Transform* area = makeCanvas("UI");
  // Nothing is checked on this canvas; it is there so that the frame also runs a helper with no
  // safe-area child.
  makeCanvas("Plain", false);
  frame();
  expectAnchors(*area, {0, 0}, {1, 0.95f}, "top notch");
}

TEST_F(CanvasFitTest, ARotatedPhoneRaisesOneEventAndEveryCanvasFitsTheNewSafeArea) {
  world().flags().platform = engine::RuntimePlatform::Android;
  engine::Transform* first = makeCanvas("First");
  engine::Transform* second = makeCanvas("Second");
  frame();
  int orientationEvents = 0;
  // Added after the first frame, so an event raised while the canvases start up is not counted.
  CanvasHelper::onOrientationChange.add([&] { ++orientationEvents; });
  std::vector<std::string> order;
  CanvasHelper::onResolutionChange.add([&] { order.push_back("resolution"); });

  screen().setSize(1920, 1080);
  screen().setOrientation(engine::ScreenOrientation::LandscapeLeft);
  screen().setSafeArea({80, 0, 1760, 1080});
  // The second frame would raise another event if the new orientation were not remembered, and two
  // canvases would raise two if each reported the turn itself.
  frame();
  frame();
  EXPECT_EQ(orientationEvents, 1);
  EXPECT_TRUE(CanvasHelper::isLandscape());
  EXPECT_TRUE(order.empty()) << "a phone does not watch its size";
  // The left edge is 80 / 1920 and the right edge (80 + 1760) / 1920 = 1840 / 1920; the full
  // height is usable.
  expectAnchors(*first, {80.0f / 1920, 0}, {1840.0f / 1920, 1}, "first canvas");
  expectAnchors(*second, {80.0f / 1920, 0}, {1840.0f / 1920, 1}, "second canvas");

  // The first canvas goes with its scene object; the second carries on watching.
  world().destroy(&first->parent()->gameObject());
  // `first` belongs to the destroyed canvas from here on, so only `second` is looked at again.
  frame();
  screen().setOrientation(engine::ScreenOrientation::Portrait);
  screen().setSize(1080, 1920);
  screen().setSafeArea({0, 60, 1080, 1800});
  frame();
  EXPECT_EQ(orientationEvents, 2);
  EXPECT_FALSE(CanvasHelper::isLandscape());
  expectAnchors(*second, {0, 60.0f / 1920}, {1, 1860.0f / 1920}, "after the first went");
}

TEST_F(CanvasFitTest, AResizedDesktopWindowRefitsAndChoosesTheMatchAgain) {
  world().beginBuild();
  auto* root = world().createObject("UI");
  root->addComponent<engine::Canvas>();
  auto* scaler = root->addComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {640, 1137.7778f};
  auto* child = world().createObject("SafeArea", &root->transform());
  child->transform().isRect = true;
  root->addComponent<CanvasHelper>();
  root->addComponent<CanvasScaleMatchModifier>();
  world().endBuild();
  frame();
  EXPECT_EQ(scaler->matchWidthOrHeight, 0.0f);
  int resizes = 0;
  CanvasHelper::onResolutionChange.add([&] { ++resizes; });

  // 1080 / 1800 = 0.6 is above 9 / 16 = 0.5625, so the match has to switch from width to height.
  screen().setSize(1080, 1800);
  screen().setSafeArea({0, 0, 1080, 1700});
  frame();
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(scaler->matchWidthOrHeight, 1.0f) << "the window is now wider than 9:16";
  expectAnchors(child->transform(), {0, 0}, {1, 1700.0f / 1800}, "refitted");
  EXPECT_FALSE(CanvasHelper::isLandscape());

  screen().setSize(1920, 1080);
  frame();
  EXPECT_EQ(resizes, 2);
  EXPECT_TRUE(CanvasHelper::isLandscape());
}

TEST_F(CanvasFitTest, TheSizesAreTheFirstHelpersCanvasAndSafeArea) {
  // These canvases have no scaler, so the canvas size is expected to equal the screen size in
  // pixels.
  screen().setSize(540, 960);
  makeCanvas("Plain", false);
  engine::Transform* area = makeCanvas("UI");
  frame();
  EXPECT_EQ(CanvasHelper::GetCanvasSize(), (engine::Vector2{540, 960}));
  // The expected size comes from the second canvas, as the first has no safe-area child to
  // measure.
  EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), area->sizeDelta());
}

}  // namespace
}  // namespace game
