/*
 * Checks how sprites are cut from a texture and how a sprite or quad becomes corner positions and
 * texture coordinates. Slicing and unit conversion are checked as plain numbers on a blank 100x50
 * sheet, and buildQuad runs without a renderer. One test draws a flipped sprite to show that the
 * parts agree on screen. Sprite space has y up while texture rows run down, so top and bottom swap
 * between the two.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::createOffscreen(64, 64);
    ASSERT_NE(renderer, nullptr);
    sheet = renderer->textures().solid(100, 50, Color::white(), "sheet");
  }
  std::unique_ptr<Renderer> renderer;
  std::shared_ptr<Texture> sheet;
};

// Steps are cell plus gap: 30 + 2 = 32 across and 20 + 2 = 22 down. A fourth column would end at
// 96 + 30 = 126 > 100 and a third row at 44 + 20 = 64 > 50, so -1 (as many as fit) gives 6.
TEST_F(SpriteTest, GridSlicesLeftToRightTopToBottom) {
  auto cells = sliceGrid(sheet, 30, 20, -1, 2);  // 3 per row (0, 32, 64), 2 rows (0, 22)
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells[1].rect, (Rect{32, 0, 30, 20}));
  EXPECT_EQ(cells[3].rect, (Rect{0, 22, 30, 20}));
  EXPECT_EQ(cells[5].name, "sprite_5");
  // Without a gap 3 x 2 cells would fit as well; the count of 4 cuts the list short.
  EXPECT_EQ(sliceGrid(sheet, 30, 20, 4).size(), 4u);
  LogCapture log;
  // A cell width of zero can't be stepped over, so the result is empty and the log names the
  // texture.
  EXPECT_TRUE(sliceGrid(sheet, 0, 20).empty());
  EXPECT_TRUE(log.contains("sheet"));
}

TEST_F(SpriteTest, ExplicitRectsAreClippedToTheTexture) {
  LogCapture log;
  auto sprites = sliceRects(sheet, {{10, 10, 20, 20}, {90, 40, 30, 30}});
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0].rect, (Rect{10, 10, 20, 20}));
  // Only 100 - 90 = 10 columns and 50 - 40 = 10 rows are left on the sheet.
  EXPECT_EQ(sprites[1].rect, (Rect{90, 40, 10, 10}));
  EXPECT_EQ(log.count("clipped"), 1u);
}

// At 50 pixels per unit, 100x50 pixels become 2 x 1 units, and pixel row 0 maps to y = 1.
TEST_F(SpriteTest, PivotAndPixelsPerUnitPlaceTheQuad) {
  Sprite s = Sprite::fromTexture(sheet, {0, 0}, 50);  // 2 x 1 units, pivot bottom-left
  EXPECT_EQ(s.localBounds(), (Rect{0, 0, 2, 1}));
  Affine2D toUnits = s.pixelsToUnits();
  Vector2 topLeft = toUnits.apply({0, 0});
  Vector2 bottomRight = toUnits.apply({100, 50});
  EXPECT_NEAR(topLeft.x, 0, 1e-5);
  EXPECT_NEAR(topLeft.y, 1, 1e-5) << "texture top is the world top";
  EXPECT_NEAR(bottomRight.x, 2, 1e-5);
  EXPECT_NEAR(bottomRight.y, 0, 1e-5);
  Sprite centred = Sprite::fromTexture(sheet);
  // The defaults work out as 100 pixels per unit with the pivot in the centre: 1 x 0.5 units
  // starting at minus half of each.
  EXPECT_EQ(centred.localBounds(), (Rect{-0.5f, -0.25f, 1, 0.5f}));
}

// The source spans u from 10 / 40 = 0.25 to 30 / 40 = 0.75 and the full height in v. A flip swaps
// texture coordinates and leaves positions alone. A fill cuts both together, so the picture is
// cropped, not squeezed: the bottom quarter starts at y = 20 - 5 = 15 with v = 0.75.
TEST(QuadGeometry, FlipAndFillTable) {
  struct Case {
    const char* name;
    bool flipX, flipY;
    Fill fill;
    Vector2 topLeftPos, topLeftUv, bottomRightPos, bottomRightUv;
  };
  const Case cases[] = {
      {"plain", false, false, {}, {0, 0}, {0.25f, 0}, {10, 20}, {0.75f, 1}},
      {"flip_x", true, false, {}, {0, 0}, {0.75f, 0}, {10, 20}, {0.25f, 1}},
      {"flip_y", false, true, {}, {0, 0}, {0.25f, 1}, {10, 20}, {0.75f, 0}},
      {"fill_left_half",
       false,
       false,
       {FillMethod::Horizontal, FillOrigin::Start, 0.5f},
       {0, 0},
       {0.25f, 0},
       {5, 20},
       {0.5f, 1}},
      {"fill_right_half",
       false,
       false,
       {FillMethod::Horizontal, FillOrigin::End, 0.5f},
       {5, 0},
       {0.5f, 0},
       {10, 20},
       {0.75f, 1}},
      {"fill_bottom_quarter",
       false,
       false,
       {FillMethod::Vertical, FillOrigin::Start, 0.25f},
       {0, 15},
       {0.25f, 0.75f},
       {10, 20},
       {0.75f, 1}},
      {"fill_over_one_clamps",
       false,
       false,
       {FillMethod::Vertical, FillOrigin::End, 3},
       {0, 0},
       {0.25f, 0},
       {10, 20},
       {0.75f, 1}},
  };
  for (const Case& c : cases) {
    DrawQuad q;
    q.source = {10, 0, 20, 40};  // of a 40x40 texture
    q.rect = {0, 0, 10, 20};
    q.flipX = c.flipX;
    q.flipY = c.flipY;
    q.fill = c.fill;
    std::array<QuadVertex, 4> v;
    ASSERT_TRUE(buildQuad(q, 40, 40, v)) << c.name;
    // Vertices 0 and 2 are opposite corners, top left and bottom right, so the two fix the whole
    // rectangle.
    EXPECT_EQ(v[0].position, c.topLeftPos) << c.name;
    EXPECT_EQ(v[0].uv, c.topLeftUv) << c.name;
    EXPECT_EQ(v[2].position, c.bottomRightPos) << c.name;
    EXPECT_EQ(v[2].uv, c.bottomRightUv) << c.name;
  }
}

TEST_F(SpriteTest, FlipXMirrorsAboutThePivot) {
  auto marked = test::makeMarkedTexture(*renderer);
  Sprite s = Sprite::fromTexture(marked, {0, 0.5f}, 1);  // pivot on the left edge
  renderer->beginFrame();
  drawSprite(*renderer, s, Affine2D::translate({32, 32}), {.flipX = true});
  renderer->endFrame();
  // Mirrored about x = 32: the sprite now covers 16..32, red (the left half) nearest the pivot.
  EXPECT_EQ(test::pixelAt(*renderer, 29, 30), (std::array<uint8_t, 4>{255, 0, 0, 255}));
  // x = 19 mirrors to 45, which is 13 pixels from the pivot and so in the green half. x = 40 is
  // where the unflipped sprite would have been.
  EXPECT_EQ(test::pixelAt(*renderer, 19, 30), (std::array<uint8_t, 4>{0, 255, 0, 255}));
  EXPECT_EQ(test::pixelAt(*renderer, 40, 30), (std::array<uint8_t, 4>{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
