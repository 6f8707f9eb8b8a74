/*
 * Follows text from tagged string to pixels: layoutText and measureText give run rectangles, and
 * TextBlock draws them from glyph pictures kept in a shared atlas. The layout tests compare
 * rectangles with the box and need no frame. The drawing tests render a frame, then count bright
 * pixels or look at the atlas counters. Fonts and atlas both belong to the renderer's text engine,
 * so each test starts with a fresh set. Most sizes depend on the font, so the expectations are
 * relations and bounds, not fixed widths.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlPtr.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextEngine.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::createOffscreen(320, 120);
    ASSERT_NE(renderer, nullptr);
    // Without a usable font the later checks would fail for reasons that have nothing to do with
    // layout, so stop here.
    ASSERT_TRUE(fonts().available());
  }
  // The reference belongs to the renderer and is valid only as long as it lives.
  FontCache& fonts() { return renderer->text().fonts(); }
  std::unique_ptr<Renderer> renderer;
};

TEST_F(TextTest, ColourTaggedUtf8LineLaysOutAsRunsWithoutTheTags) {
  TextStyle style;
  style.color = Color(1, 1, 1);
  auto layout = layoutText(fonts(), "Điểm: <color=#FF5F5F>Misses:3</color> tốt", style, {400, 50});
  ASSERT_EQ(layout.runs.size(), 3u);
  EXPECT_EQ(layout.textOf(layout.runs[0]), "Điểm: ");
  EXPECT_EQ(layout.textOf(layout.runs[1]), "Misses:3");
  EXPECT_EQ(layout.textOf(layout.runs[2]), " tốt");
  EXPECT_EQ(layout.runs[1].color, Color::fromBytes(0xFF, 0x5F, 0x5F));
  EXPECT_EQ(layout.runs[2].color, Color(1, 1, 1));
  // Adds up the widths to find where the next run must start; a gap or overlap at a tag boundary
  // would show as a wrong x.
  float x = 0;
  for (const auto& run : layout.runs) {
    EXPECT_EQ(layout.textOf(run).find('<'), std::string::npos);
    EXPECT_GT(run.rect.width, 0);
    EXPECT_FLOAT_EQ(run.rect.x, x) << "runs follow each other";
    x += run.rect.width;
  }
  // The tag takes no room.
  EXPECT_NEAR(measureText(fonts(), "a <color=#FF0000>bc</color>", 24).x,
              measureText(fonts(), "a bc", 24).x, 1.0f);
}

TEST_F(TextTest, VietnameseHintRendersVisiblePixels) {
  const char* hint = "Bật mạng để tải bài hát mới...";
  EXPECT_GT(measureText(fonts(), hint, 20).x, 100);
  TextBlock block;
  TextStyle style;
  style.fontSize = 20;
  block.setStyle(style);
  block.setBoxSize({320, 40});
  block.setText(hint);
  renderer->beginFrame(Color::black());
  block.draw(*renderer, {}, 0);
  renderer->endFrame();
  PixelImage frame;
  ASSERT_TRUE(renderer->readPixels(frame));
  // Counts pixels brighter than half, which leaves out the faint antialiased edges. The bound only
  // proves that readable ink is there, not its shape.
  size_t lit = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) lit += frame.at(x, y)[0] > 128 ? 1 : 0;
  EXPECT_GT(lit, 200u);
}

// The expected place is worked out from the size the layout itself reports, so the test holds for
// any font. If "Hello" came out 60 wide, centring in 300 would put it at (300 - 60) / 2 = 120. One
// pixel of slack allows for rounding to whole pixels.
TEST_F(TextTest, AlignsInsideTheBox) {
  const Vector2 box{300, 100};
  for (auto h : {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right})
    for (auto v : {VerticalAlign::Top, VerticalAlign::Middle, VerticalAlign::Bottom}) {
      TextStyle style;
      style.horizontal = h;
      style.vertical = v;
      auto layout = layoutText(fonts(), "Hello", style, box);
      ASSERT_EQ(layout.runs.size(), 1u);
      const Rect& r = layout.runs[0].rect;
      float expectX = h == HorizontalAlign::Left     ? 0
                      : h == HorizontalAlign::Center ? (box.x - r.width) / 2
                                                     : box.x - r.width;
      float expectY = v == VerticalAlign::Top      ? 0
                      : v == VerticalAlign::Middle ? (box.y - r.height) / 2
                                                   : box.y - r.height;
      EXPECT_NEAR(r.x, expectX, 1.0f) << static_cast<int>(h) << "," << static_cast<int>(v);
      EXPECT_NEAR(r.y, expectY, 1.0f) << static_cast<int>(h) << "," << static_cast<int>(v);
    }
}

// The space at which a line breaks belongs to neither line; if it were kept, it would widen the
// run and upset centred or right-aligned text.
TEST_F(TextTest, WrapsAtSpacesAndKeepsLongWordsWhole) {
  TextStyle style;
  style.wrap = true;
  style.fontSize = 20;
  auto layout = layoutText(fonts(), "one two three four five six seven", style, {120, 400});
  EXPECT_GT(layout.lineCount, 2);
  for (const auto& run : layout.runs) {
    const std::string_view text = layout.textOf(run);
    // Half a pixel of slack on the 120 wide box absorbs rounding.
    EXPECT_LE(run.rect.width, 120.5f) << text;
    EXPECT_NE(text.front(), ' ') << "no leading space on a wrapped line";
    EXPECT_NE(text.back(), ' ');
  }
  // The long word is wider than 60, so it gets a line to itself between "a" and "b" and is not
  // split. It still sticks out of the box, which is reported through fits.
  auto longWord = layoutText(fonts(), "a Supercalifragilistic b", style, {60, 400});
  ASSERT_EQ(longWord.lineCount, 3);
  EXPECT_EQ(longWord.textOf(longWord.runs[1]), "Supercalifragilistic");
  EXPECT_FALSE(longWord.fits);
  // A newline in the text breaks the line even in a box with plenty of room.
  auto breaks = layoutText(fonts(), "top\nbottom", TextStyle{}, {400, 400});
  EXPECT_EQ(breaks.lineCount, 2);
  EXPECT_GT(breaks.runs[1].rect.y, breaks.runs[0].rect.y);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  TextStyle style;
  style.bestFit = true;
  style.minSize = 8;
  style.maxSize = 60;
  style.wrap = true;
  const char* text = "Bật mạng để tải bài hát mới...";
  auto small = layoutText(fonts(), text, style, {200, 40});
  auto large = layoutText(fonts(), text, style, {400, 200});
  EXPECT_TRUE(small.fits);
  EXPECT_TRUE(large.fits);
  EXPECT_GT(large.fontSize, small.fontSize);
  // Lays the text out again at a fixed size one step above the chosen one. If that fitted too, the
  // search would have stopped too early.
  TextStyle oneUp = style;
  oneUp.bestFit = false;
  oneUp.fontSize = small.fontSize + 1;
  EXPECT_FALSE(layoutText(fonts(), text, oneUp, {200, 40}).fits)
      << "the chosen size is the largest";
  // When even the smallest size is too big, the layout is still made at minSize (8) and says so
  // through fits.
  auto nothing = layoutText(fonts(), text, style, {10, 5});
  EXPECT_EQ(nothing.fontSize, 8);
  EXPECT_FALSE(nothing.fits);
  // Ample room does not push the size past maxSize.
  auto roomy = layoutText(fonts(), "Hi", style, {2000, 2000});
  EXPECT_EQ(roomy.fontSize, 60);
}

// Counts pixels whose red is above 128. A failed readback gives 0, which fails the lower bounds
// the callers check.
size_t litPixels(Renderer& renderer) {
  PixelImage frame;
  if (!renderer.readPixels(frame)) return 0;
  size_t lit = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) lit += frame.at(x, y)[0] > 128 ? 1 : 0;
  return lit;
}

// The second text reuses only characters of the first, in another order and colour, so the count
// must stay at 8. That holds only if colour is applied when drawing and is not part of what
// identifies a glyph.
TEST_F(TextTest, GlyphsAreRenderedOnceForEveryTextAndColour) {
  GlyphAtlas& atlas = renderer->text().atlas();
  TextBlock block;
  block.setText("Score <color=#FBEF73>1200</color>");
  // Drawn three times to show that later frames add no glyphs.
  for (int i = 0; i < 3; ++i) {
    renderer->beginFrame();
    block.draw(*renderer, {}, 0);
    renderer->endFrame();
  }
  EXPECT_EQ(atlas.glyphCount(), 8u) << "S c o r e 1 2 0; the space has no picture";
  TextBlock other;
  other.setText("<color=#00FF00>Score</color> 2100 or 0");
  renderer->beginFrame();
  other.draw(*renderer, {}, 0);
  renderer->endFrame();
  EXPECT_EQ(atlas.glyphCount(), 8u);
  EXPECT_EQ(atlas.pageCount(), 1u);
  EXPECT_EQ(renderer->lastFrameStats().batches, 1u) << "one page, one batch";
}

// Every glyph drawn from the atlas lands on the pixels the font renders for the whole line.
TEST_F(TextTest, GlyphsLandWhereTheFontPutsThem) {
  const char* line = "Bật mạng để tải bài hát: Ấy, jÿ gQ!";
  // The size must equal the default size of TextStyle, because the block compared below sets no
  // style.
  TTF_Font* font = fonts().font(24);
  ASSERT_NE(font, nullptr);
  TTF_SetFontKerning(font, 0);  // the atlas places glyphs by their advances alone
  SurfacePtr surface(TTF_RenderUTF8_Blended(font, line, SDL_Color{255, 255, 255, 255}));
  // Kerning is a setting of the font object itself, so it is turned back on as soon as the line is
  // rendered.
  TTF_SetFontKerning(font, 1);
  ASSERT_TRUE(surface);
  auto whole = renderer->textures().fromSurface(surface.get(), "whole line");
  const Affine2D at = Affine2D::translate({4, 20});
  // The whole line's picture moves its baseline down by as much as "Ấ" rises above the ascent;
  // laid out text keeps the baseline where the line's ascent puts it.
  const GlyphMetrics& tall = fonts().metrics(24, U'Ấ');
  // With maxY 27 and an ascent of 24, for example, the picture's baseline sits 3 pixels lower, so
  // the quad is moved up by 3. The zero covers glyphs that stay below the ascent.
  const float rise = static_cast<float>(std::max(0, tall.maxY - fonts().ascent(24)));
  // If the letter did not rise above the ascent in this font, the correction would go untested.
  ASSERT_GT(rise, 0);
  PixelImage expected, actual;
  renderer->beginFrame();
  DrawQuad quad;
  quad.texture = whole.get();
  quad.rect = {0, -rise, static_cast<float>(whole->width()), static_cast<float>(whole->height())};
  quad.transform = at;
  renderer->submit(quad);
  renderer->endFrame();
  // Read before the next beginFrame, since the second frame replaces this one on the same target.
  ASSERT_TRUE(renderer->readPixels(expected));

  TextBlock block;
  block.setBoxSize({400, 60});
  block.setText(line);
  renderer->beginFrame();
  block.draw(*renderer, at, 0);
  renderer->endFrame();
  ASSERT_TRUE(renderer->readPixels(actual));
  size_t lit = 0, differing = 0;
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x) {
      const int want = expected.at(x, y)[0], got = actual.at(x, y)[0];
      lit += want > 128 ? 1 : 0;
      // A small difference at a glyph edge is tolerated; only more than 96 of 255 counts as a
      // misplaced pixel. Below, fewer than lit / 50 may differ, so 1000 lit pixels allow at most
      // 19.
      differing += std::abs(want - got) > 96 ? 1 : 0;
    }
  EXPECT_GT(lit, 500u);
  EXPECT_LT(differing, lit / 50) << "of " << lit << " inked pixels";
}

// However many sizes and letters come in one frame, the atlas keeps to its pages; once full it
// is refilled before the next frame and texts laid out before draw again.
TEST_F(TextTest, AFullAtlasIsRefilledAndTextsStillDraw) {
  // Draws a hint, overfills the atlas with huge letters, then draws the hint again. The generation
  // counter tells whether the atlas was refilled in between.
  GlyphAtlas& atlas = renderer->text().atlas();
  TextBlock hint;
  hint.setStyle([] {
    TextStyle style;
    style.fontSize = 30;
    return style;
  }());
  hint.setBoxSize({320, 60});
  hint.setText("Điểm cao");
  renderer->beginFrame(Color::black());
  hint.draw(*renderer, {}, 0);
  renderer->endFrame();
  const size_t hintLit = litPixels(*renderer);
  ASSERT_GT(hintLit, 100u);
  const uint64_t generation = atlas.generation();

  LogCapture log;
  // Sizes run from 200 to 200 + 59 * 5 = 495, each with 8 different characters, which asks for 480
  // large glyphs in a single frame.
  std::vector<TextBlock> big(60);
  renderer->beginFrame();
  for (size_t i = 0; i < big.size(); ++i) {
    TextStyle style;
    style.fontSize = 200 + static_cast<int>(i) * 5;
    big[i].setStyle(style);
    big[i].setBoxSize({4000, 800});
    big[i].setText("WM@QB&%#");
    big[i].draw(*renderer, {}, 0);
    // Checked after each draw, so the page limit has to hold during the frame and not just at its
    // end.
    EXPECT_LE(atlas.pageCount(), GlyphAtlas::kMaxPages);
  }
  renderer->endFrame();
  EXPECT_TRUE(log.contains("glyph atlas is full"));

  // The hint is not changed or laid out anew by the test. Its glyph places date from before the
  // refill, so drawing must notice the new generation and fetch them again.
  renderer->beginFrame(Color::black());
  hint.draw(*renderer, {}, 0);
  renderer->endFrame();
  EXPECT_GT(atlas.generation(), generation);
  // An exact match: the refilled glyphs have to look the same as the first ones.
  EXPECT_EQ(litPixels(*renderer), hintLit) << "the hint's glyphs came back";
}

// The line is moved left by 100,000, so the screen shows its pixels from 100,000 to 100,320. Drawn
// glyph by glyph, it needs one picture in the atlas, however long it is.
TEST_F(TextTest, AVeryLongLineDrawsFromOneGlyph) {
  TextBlock block;
  TextStyle style;
  style.fontSize = 64;
  block.setStyle(style);
  block.setBoxSize({100, 100});
  block.setText(std::string(20'000, 'W'));
  renderer->beginFrame(Color::black());
  block.draw(*renderer, Affine2D::translate({-100'000, 0}), 0);
  renderer->endFrame();
  // Guards the pixel check below: a shorter line would end left of the screen and leave it black.
  EXPECT_GT(block.layout(renderer->text()).size.x, 100'000);
  EXPECT_EQ(renderer->text().atlas().glyphCount(), 1u);
  EXPECT_GT(litPixels(*renderer), 100u) << "the part on screen shows";
}

// The renderer is declared first, so it is destroyed last and SDL_ttf stays up while the FontCache
// closes its fonts. The capture comes before the FontCache to catch the line about the missing
// path whenever it is logged.
TEST(FontCacheFallback, MissingFontFallsBackToTheSystemFace) {
  auto renderer = Renderer::createOffscreen(8, 8);  // starts SDL_ttf
  LogCapture log;
  FontCache fonts("/no/such/font.ttf");
  EXPECT_NE(fonts.font(20), nullptr);
  EXPECT_TRUE(log.contains("/no/such/font.ttf"));
  EXPECT_GT(fonts.measure("abc", 20).x, 0);
}

}  // namespace
}  // namespace engine
