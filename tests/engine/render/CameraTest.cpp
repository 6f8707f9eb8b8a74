/*
 * Checks how Camera2D maps world units, with y up, to screen pixels, with y down, and back again,
 * for different viewports, sizes and aspects.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera2D.h"

namespace engine {
namespace {

TEST(Camera2D, MapsTheViewCentreAndEdges) {
  Camera2D camera;  // 540x960, half height 5 units: 96 pixels per unit
  camera.position = {2, 1};
  EXPECT_FLOAT_EQ(camera.aspect(), 540.0f / 960.0f);
  Vector2 centre = camera.worldToScreen({2, 1});
  EXPECT_FLOAT_EQ(centre.x, 270);
  EXPECT_FLOAT_EQ(centre.y, 480);
  Vector2 top = camera.worldToScreen({2, 6});
  EXPECT_NEAR(top.y, 0, 1e-3) << "world y up is screen y down";
  Vector2 right = camera.worldToScreen({3, 1});
  EXPECT_FLOAT_EQ(right.x, 270 + 96);
  Rect visible = camera.visibleWorldRect();
  EXPECT_FLOAT_EQ(visible.height, 10);
  EXPECT_NEAR(visible.width, 10 * 540.0f / 960.0f, 1e-4);
  // The rect's y is its lower edge in world units: centre 1 minus half height 5 gives -4.
  EXPECT_NEAR(visible.y, -4, 1e-4);
}

TEST(Camera2D, ScreenToWorldUndoesWorldToScreen) {
  struct Case {
    Rect viewport;
    float size;
    Vector2 position;
  };
  // The last case has an offset, square viewport: 300 pixels over 4 units give 75 pixels per unit,
  // and results start at (100, 50), so a forgotten offset would show.
  const Case cases[] = {
      {{0, 0, 540, 960}, 5, {0, 0}},
      {{0, 0, 1080, 1920}, 6.4f, {-3, 12}},
      {{100, 50, 300, 300}, 2, {1.5f, -0.5f}},
  };
  for (const Case& c : cases) {
    Camera2D camera;
    camera.setViewport(c.viewport);
    camera.orthographicSize = c.size;
    camera.position = c.position;
    for (Vector2 p : {Vector2{0, 0}, Vector2{3.25f, -2}, Vector2{-7, 9}}) {
      Vector2 back = camera.screenToWorld(camera.worldToScreen(p));
      EXPECT_NEAR(back.x, p.x, 1e-3);
      EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    Vector2 corner = camera.screenToWorld({c.viewport.x, c.viewport.y});
    Rect visible = camera.visibleWorldRect();
    EXPECT_NEAR(corner.x, visible.x, 1e-3) << "top-left pixel is the visible left edge";
    EXPECT_NEAR(corner.y, visible.y + visible.height, 1e-3);
  }
}

TEST(Camera2D, ExplicitAspectStretchesHorizontally) {
  Camera2D camera;
  camera.setViewport({0, 0, 500, 500});
  camera.setAspect(2);
  EXPECT_FLOAT_EQ(camera.aspect(), 2);
  // The height stays 10 units, so aspect 2 makes the width 20. At 25 pixels per unit, x = 10 lands
  // at 250 + 250 = 500.
  EXPECT_FLOAT_EQ(camera.worldToScreen({10, 0}).x, 500);  // 20 units across 500 pixels
  // Zero drops the explicit aspect, and the viewport's own 500 / 500 = 1 applies again.
  camera.setAspect(0);
  EXPECT_FLOAT_EQ(camera.aspect(), 1);
}

}  // namespace
}  // namespace engine
