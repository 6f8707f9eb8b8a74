/*
 * Draws small frames into an offscreen renderer and compares single pixels, frame statistics and
 * log lines with values worked out by hand. The drawing tests keep one order: beginFrame, the
 * submissions, endFrame, and only then a read of pixels or statistics, since a readback fails
 * until a frame has been drawn. Each fixture test gets its own 64x64 renderer, so no texture cache
 * or frame carries over from one test to the next. The last test stands apart: it mixes rects,
 * sprites, a fill bar and text in a 160x240 picture and compares it with a committed PNG.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextEngine.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using test::makeMarkedTexture;
using test::pixelAt;
using Rgba = std::array<uint8_t, 4>;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
// Alpha is 255 here, so a background pixel can't be confused with the {0, 0, 0, 0} that pixelAt
// returns when the readback fails.
constexpr Rgba kBlack{0, 0, 0, 255};

class RendererTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests may dereference the
  // renderer without checking it again.
  void SetUp() override {
    renderer = Renderer::createOffscreen(64, 64);
    ASSERT_NE(renderer, nullptr);
  }
  // Every rect covers the whole target, so any one pixel shows which of them was drawn last. Items
  // are submitted in list order, which is what the equal-key cases depend on.
  void drawRects(std::initializer_list<std::pair<Color, int64_t>> rects) {
    renderer->beginFrame(Color::black());
    for (auto [color, key] : rects) renderer->submitRect({0, 0, 64, 64}, color, key);
    renderer->endFrame();
  }
  std::unique_ptr<Renderer> renderer;
};

// Green is submitted first with key 5 and red second with key 1; green must still end on top. The
// two equal-key draws use both colour orders, so the winner has to come from submission order and
// not from the colour.
TEST_F(RendererTest, SortsByKeyAndKeepsSubmissionOrderForEqualKeys) {
  drawRects({{Color(0, 1, 0), 5}, {Color(1, 0, 0), 1}});
  EXPECT_EQ(pixelAt(*renderer, 10, 10), kGreen);
  drawRects({{Color(1, 0, 0), 3}, {Color(0, 1, 0), 3}});
  EXPECT_EQ(pixelAt(*renderer, 10, 10), kGreen);
  drawRects({{Color(0, 1, 0), 3}, {Color(1, 0, 0), 3}});
  EXPECT_EQ(pixelAt(*renderer, 10, 10), kRed);
  // The first argument outweighs the second: even 1000 in group 0 sorts below -1000 in group 1.
  EXPECT_LT(makeSortKey(0, 1000), makeSortKey(1, -1000));
}

// White at alpha 0.5 over black gives 0.5 * 255 = 127.5; the tolerance of 2 leaves room for
// rounding in the blend.
TEST_F(RendererTest, AlphaTintBlendsOverTheBackground) {
  drawRects({{Color(1, 1, 1, 0.5f), 0}});
  Rgba p = pixelAt(*renderer, 5, 5);
  EXPECT_NEAR(p[0], 128, 2);
  EXPECT_NEAR(p[1], 128, 2);
}

// The source is 16 pixels wide and drawn 32 wide, so when flipped, screen x = 4 samples source x =
// 16 - 4 / 2 = 14 (green) and x = 28 samples 2 (red).
TEST_F(RendererTest, SubRectFlipAndTint) {
  auto texture = makeMarkedTexture(*renderer);
  renderer->beginFrame();
  DrawQuad quad;
  quad.texture = texture.get();
  quad.source = {0, 4, 16, 12};  // below the blue strip
  quad.rect = {0, 0, 32, 32};
  quad.flipX = true;
  renderer->submit(quad);
  // The same DrawQuad is changed and submitted again. The flipped pixels expected below hold only
  // if the first submission no longer depends on this object.
  quad.flipX = false;
  quad.rect = {32, 0, 32, 32};
  quad.color = Color(1, 1, 1, 1);
  quad.source = {0, 0, 8, 8};  // red only, tinted to half red
  quad.color = Color(0.5f, 1, 1, 1);
  renderer->submit(quad);
  renderer->endFrame();
  EXPECT_EQ(pixelAt(*renderer, 4, 16), kGreen) << "flipped: green on the left";
  EXPECT_EQ(pixelAt(*renderer, 28, 16), kRed);
  EXPECT_NEAR(pixelAt(*renderer, 48, 16)[0], 128, 2);
}

// Half of 64 puts the edge at 32, and the probes at 10 and 50 lie well to either side of it.
// Vertical Start lights y = 50 and not y = 10: it fills from the bottom, although screen y grows
// downwards.
TEST_F(RendererTest, FillCropsFromTheChosenEdge) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    int litX, litY, darkX, darkY;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Start, 10, 32, 50, 32},
      {FillMethod::Horizontal, FillOrigin::End, 50, 32, 10, 32},
      {FillMethod::Vertical, FillOrigin::Start, 32, 50, 32, 10},
      {FillMethod::Vertical, FillOrigin::End, 32, 10, 32, 50},
  };
  for (const Case& c : cases) {
    renderer->beginFrame();
    // Neither texture nor colour is set, so the lit part is expected in plain white.
    DrawQuad quad;
    quad.rect = {0, 0, 64, 64};
    quad.fill = {c.method, c.origin, 0.5f};
    renderer->submit(quad);
    renderer->endFrame();
    EXPECT_EQ(pixelAt(*renderer, c.litX, c.litY), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(pixelAt(*renderer, c.darkX, c.darkY), kBlack);
  }
  // A fill amount of zero leaves nothing to draw, and the quad must be dropped before it is
  // counted, not drawn with zero width.
  renderer->beginFrame();
  DrawQuad empty;
  empty.rect = {0, 0, 64, 64};
  empty.fill = {FillMethod::Horizontal, FillOrigin::Start, 0};
  renderer->submit(empty);
  renderer->endFrame();
  EXPECT_EQ(renderer->lastFrameStats().quads, 0u);
}

// The local point {0, 2}, the middle of the bar's left end, is pinned to {32, 10}. A turn of 90
// takes +x to +y, so the bar covers about x 30..34 and y 10..50. Unturned it would have covered
// {50, 10}, which is why that pixel must be black.
TEST_F(RendererTest, RotatesAboutThePivot) {
  renderer->beginFrame();
  DrawQuad bar;
  bar.rect = {0, 0, 40, 4};  // a horizontal bar, turned a quarter about its left end
  bar.transform = Affine2D::aboutPivot({32, 10}, 90, {1, 1}, {0, 2});
  renderer->submit(bar);
  renderer->endFrame();
  EXPECT_EQ(pixelAt(*renderer, 32, 40), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(pixelAt(*renderer, 50, 10), kBlack);
}

// The ten textured quads share one batch although they overlap. The untextured rect can't join it,
// which gives 10 + 1 = 11 quads in 2 batches.
TEST_F(RendererTest, BatchesConsecutiveQuadsOfOneTexture) {
  auto texture = makeMarkedTexture(*renderer);
  renderer->beginFrame();
  for (int i = 0; i < 10; ++i) {
    DrawQuad quad;
    quad.texture = texture.get();
    quad.rect = {static_cast<float>(i), 0, 8, 8};
    renderer->submit(quad);
  }
  renderer->submitRect({0, 0, 4, 4}, Color::white(), 0);
  renderer->endFrame();
  EXPECT_EQ(renderer->lastFrameStats().quads, 11u);
  EXPECT_EQ(renderer->lastFrameStats().batches, 2u);
}

TEST_F(RendererTest, MissingImageBecomesALoggedPlaceholder) {
  // The capture has to exist before the load, because the line is logged while loading.
  LogCapture log;
  auto texture = renderer->textures().load("/no/such/picture.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_TRUE(texture->isPlaceholder());
  EXPECT_TRUE(log.contains("/no/such/picture.png"));
  // The placeholder is cached under its path like a real image, so a second load returns the same
  // object and does not log again.
  auto again = renderer->textures().load("/no/such/picture.png");
  EXPECT_EQ(again, texture);
  EXPECT_EQ(log.count("/no/such/picture.png"), 1u) << "logged once per path";

  // Drawn with any sub-rect, the whole checker shows: magenta in the top-left cell.
  Sprite sprite = Sprite::fromTexture(texture);
  sprite.rect = {500, 500, 64, 64};
  renderer->beginFrame();
  DrawQuad quad;
  quad.texture = texture.get();
  quad.source = sprite.rect;
  quad.rect = {0, 0, 64, 64};
  renderer->submit(quad);
  renderer->endFrame();
  EXPECT_EQ(pixelAt(*renderer, 4, 4), (Rgba{255, 0, 255, 255}));
  EXPECT_EQ(pixelAt(*renderer, 20, 4), kBlack);
}

TEST_F(RendererTest, LoadsPngFilesOnceByPath) {
  auto path = std::string(RHYTHM_SOURCE_DIR) + "/tests/engine/render/fixtures/scene.png";
  auto first = renderer->textures().load(path);
  EXPECT_FALSE(first->isPlaceholder());
  // This is the picture that RenderScene compares with and can rewrite, so a change to that
  // scene's width must be made here too.
  EXPECT_EQ(first->width(), 160);
  // Compares the shared pointers, so the second load has to return the same object and not merely
  // an equal picture.
  EXPECT_EQ(renderer->textures().load(path), first);
}

TEST_F(RendererTest, ScreenshotRoundTripsThroughPng) {
  auto texture = makeMarkedTexture(*renderer);
  LogCapture log;
  PixelImage none;
  // Must stay ahead of the first beginFrame; after a frame has been drawn the readback succeeds.
  EXPECT_FALSE(renderer->readPixels(none)) << "no frame yet";
  renderer->beginFrame(Color(0.2f, 0.3f, 0.4f));
  DrawQuad quad;
  quad.texture = texture.get();
  quad.rect = {8, 8, 48, 48};
  renderer->submit(quad);
  renderer->endFrame();
  PixelImage frame, saved;
  ASSERT_TRUE(renderer->readPixels(frame));
  auto path = std::string(RHYTHM_TEST_BINARY_DIR) + "/screenshot.png";
  ASSERT_TRUE(renderer->saveScreenshotPng(path));
  ASSERT_TRUE(loadPixelImage(path, saved));
  // PNG is lossless, so the tolerance is 0: each byte must survive the trip through the file.
  auto diff = compareImages(frame, saved, 0);
  EXPECT_TRUE(diff.sameSize);
  EXPECT_EQ(diff.pixelsOverTolerance, 0u);
  EXPECT_FALSE(renderer->saveScreenshotPng("/no/such/dir/shot.png"));
  EXPECT_TRUE(log.contains("/no/such/dir/shot.png"));
}

// Destroying an SDL renderer also frees the textures made with it. A Texture still held elsewhere
// must therefore give up its handle, or sdl() would return a dangling pointer.
TEST_F(RendererTest, TexturesMayOutliveTheirRenderer) {
  auto texture = makeMarkedTexture(*renderer);
  renderer.reset();
  EXPECT_EQ(texture->sdl(), nullptr);
}

TEST(RendererCreate, RejectsAnEmptyOffscreenSize) {
  LogCapture log;
  EXPECT_EQ(Renderer::createOffscreen(0, 10), nullptr);
  // "0x10" is the size as width x height, 0 by 10, not a hexadecimal number.
  EXPECT_TRUE(log.contains("0x10"));
}

// A small scene of every kind of draw, against a committed picture. Set
// RHYTHM_UPDATE_FIXTURES=1 to rewrite the picture after a deliberate change.
TEST(RenderScene, MatchesTheFixture) {
  auto renderer = Renderer::createOffscreen(160, 240);
  ASSERT_NE(renderer, nullptr);
  auto marked = makeMarkedTexture(*renderer);
  Camera2D camera;
  camera.orthographicSize = 3;
  camera.setViewport({0, 0, 160, 240});
  Affine2D view = camera.worldToScreenMatrix();

  renderer->beginFrame(Color(0.1f, 0.12f, 0.2f));
  renderer->submitRect({10, 10, 140, 30}, Color(0.9f, 0.3f, 0.2f), 0);
  Sprite sprite = Sprite::fromTexture(marked, {0.5f, 0.5f}, 16);  // one unit per 16 pixels
  // The matrices apply from right to left: scale and rotate about the sprite's own pivot, then
  // move it in world units, then map to the screen. Another order would swing the sprite around
  // the world origin.
  drawSprite(*renderer, sprite,
             view * Affine2D::translate({-1, 0.5f}) * Affine2D::scale({1.5f, 1.5f}),
             {.sortKey = 1});
  drawSprite(
      *renderer, sprite,
      view * Affine2D::translate({1, 0.5f}) * Affine2D::rotate(30) * Affine2D::scale({1.5f, 1.5f}),
      {.color = Color(1, 1, 1, 0.7f), .flipX = true, .sortKey = 1});
  // Half transparent and overlapping the first rect, with a higher key than anything drawn so far,
  // so the picture covers blending as well as order.
  renderer->submitRect({20, 30, 60, 20}, Color(0.2f, 0.8f, 1, 0.5f), 2);
  DrawQuad bar;
  bar.rect = {10, 150, 140, 12};
  bar.color = Color(0.3f, 0.9f, 0.4f);
  // 0.6 of 140 is 84, so the bar is lit from x = 10 to x = 94.
  bar.fill = {FillMethod::Horizontal, FillOrigin::Start, 0.6f};
  bar.sortKey = 3;
  renderer->submit(bar);
  TextBlock text;
  TextStyle style;
  style.fontSize = 16;
  style.horizontal = HorizontalAlign::Center;
  style.vertical = VerticalAlign::Middle;
  text.setStyle(style);
  text.setBoxSize({160, 60});
  text.setText("Điểm <color=#FBEF73>100</color>");
  text.draw(*renderer, Affine2D::translate({0, 170}), 4);
  renderer->endFrame();

  PixelImage frame, expected;
  ASSERT_TRUE(renderer->readPixels(frame));
  auto fixture = std::string(RHYTHM_SOURCE_DIR) + "/tests/engine/render/fixtures/scene.png";
  // Only the presence of the variable counts, so even "0" rewrites the fixture. The comparison
  // below then reads the file just written.
  if (std::getenv("RHYTHM_UPDATE_FIXTURES") != nullptr) savePixelImagePng(frame, fixture);
  // Saved before the comparison, so that the picture is there to look at when the test fails.
  savePixelImagePng(frame, std::string(RHYTHM_TEST_BINARY_DIR) + "/scene-actual.png");
  ASSERT_TRUE(loadPixelImage(fixture, expected));
  auto diff = compareImages(frame, expected, 8);
  EXPECT_TRUE(diff.sameSize);
  // Glyph edges may shift with the font library; the shapes may not.
  EXPECT_LE(diff.pixelsOverTolerance, frame.rgba.size() / 4 / 200) << "see scene-actual.png";
}

}  // namespace
}  // namespace engine
