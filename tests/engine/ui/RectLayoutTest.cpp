/*
 * Checks how anchors, pivot, size and scale turn into rects. Positions go in as canvas units with
 * y up, while screenRect comes back in pixels with y down from the top left, so the expected
 * numbers are flipped vertically. The later tests read the canvas itself after an explicit
 * rebuildLayout: the size it gives its root, and the nodes it lists.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;
using uitest::rectObject;

void expectRect(Rect got, Rect want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.width, want.width, 1e-3f);
  EXPECT_NEAR(got.height, want.height, 1e-3f);
}

TEST(RectLayout, AnchorsPivotAndSizeGiveScreenRects) {
  uitest::UiWorld ui(400, 300);
  // Bottom-right corner, pivot at its bottom-right, 100 x 50, moved 10 left and 20 up.
  auto* corner =
      rectObject(ui.world, "Corner", ui.root(), {1, 0}, {1, 0}, {100, 50}, {-10, 20}, {1, 0});
  auto* cornerImage = corner->addComponent<Image>();
  expectRect(cornerImage->screenRect(), {290, 230, 100, 50});

  // Stretched across the top with 20 units of margin on each side, 40 tall.
  auto* bar = rectObject(ui.world, "Bar", ui.root(), {0, 1}, {1, 1}, {-40, 40}, {0, 0}, {0.5f, 1});
  expectRect(bar->addComponent<Image>()->screenRect(), {20, 0, 360, 40});

  // A child filling its parent's rect, inset by 5 (offsets).
  auto* inner = rectObject(ui.world, "Inner", &bar->transform(), {0, 0}, {1, 1}, {-10, -10});
  expectRect(inner->addComponent<Image>()->screenRect(), {25, 5, 350, 30});
}

TEST(RectLayout, CanvasScaleAndObjectScaleApply) {
  uitest::UiWorld ui(800, 600);
  auto* scaler = ui.canvas->gameObject().addComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {400, 300};
  auto* box = rectObject(ui.world, "Box", ui.root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50});
  auto* image = box->addComponent<Image>();
  // The 800 x 600 screen is twice the reference, so 100 x 50 units become 200 x 100 pixels around
  // the centre (400, 300). The object's own scale of 0.5 then halves that about the same centre.
  expectRect(image->screenRect(), {300, 250, 200, 100});
  box->transform().localScale = {0.5f, 0.5f, 1};
  expectRect(image->screenRect(), {350, 275, 100, 50});
}

TEST(RectLayout, RootCanvasRectReportsTheCanvasSize) {
  uitest::UiWorld ui(400, 300);
  ui.canvas->rebuildLayout();
  EXPECT_EQ(ui.root()->sizeDelta(), (Vector2{400, 300}));
  auto* child = rectObject(ui.world, "Child", ui.root(), {0, 0}, {1, 1}, {0, 0});
  EXPECT_EQ(rectSize(child->transform()), (Vector2{400, 300}));
}

TEST(RectLayout, InactiveObjectsAreLeftOutOfTheLayout) {
  uitest::UiWorld ui;
  auto* shown = rectObject(ui.world, "Shown", ui.root(), {0, 0}, {1, 1}, {});
  auto* hidden = rectObject(ui.world, "Hidden", ui.root(), {0, 0}, {1, 1}, {});
  rectObject(ui.world, "UnderHidden", &hidden->transform(), {0, 0}, {1, 1}, {});
  hidden->setActive(false);
  ui.canvas->rebuildLayout();
  const auto& nodes = ui.canvas->nodes();
  // Two nodes leave no room for Hidden or for UnderHidden, whose own active flag was never
  // cleared: an inactive parent takes its subtree out.
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[1].object, shown);
}

}  // namespace
