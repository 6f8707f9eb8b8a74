#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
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
    ASSERT_TRUE(fonts().available());
  }
  FontCache& fonts() { return renderer->text().fonts(); }
  std::unique_ptr<Renderer> renderer;
};

TEST_F(TextTest, ColourTaggedUtf8LineLaysOutAsRunsWithoutTheTags) {
  TextStyle style;
  style.color = Color(1, 1, 1);
  auto layout = layoutText(fonts(), "Điểm: <color=#FF5F5F>Misses:3</color> tốt", style, {400, 50});
  ASSERT_EQ(layout.runs.size(), 3u);
  EXPECT_EQ(layout.runs[0].text, "Điểm: ");
  EXPECT_EQ(layout.runs[1].text, "Misses:3");
  EXPECT_EQ(layout.runs[2].text, " tốt");
  EXPECT_EQ(layout.runs[1].color, Color::fromBytes(0xFF, 0x5F, 0x5F));
  EXPECT_EQ(layout.runs[2].color, Color(1, 1, 1));
  float x = 0;
  for (const auto& run : layout.runs) {
    EXPECT_EQ(run.text.find('<'), std::string::npos);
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
  size_t lit = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) lit += frame.at(x, y)[0] > 128 ? 1 : 0;
  EXPECT_GT(lit, 200u);
}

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

TEST_F(TextTest, WrapsAtSpacesAndKeepsLongWordsWhole) {
  TextStyle style;
  style.wrap = true;
  style.fontSize = 20;
  auto layout = layoutText(fonts(), "one two three four five six seven", style, {120, 400});
  EXPECT_GT(layout.lineCount, 2);
  for (const auto& run : layout.runs) {
    EXPECT_LE(run.rect.width, 120.5f) << run.text;
    EXPECT_NE(run.text.front(), ' ') << "no leading space on a wrapped line";
    EXPECT_NE(run.text.back(), ' ');
  }
  auto longWord = layoutText(fonts(), "a Supercalifragilistic b", style, {60, 400});
  ASSERT_EQ(longWord.lineCount, 3);
  EXPECT_EQ(longWord.runs[1].text, "Supercalifragilistic");
  EXPECT_FALSE(longWord.fits);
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
  TextStyle oneUp = style;
  oneUp.bestFit = false;
  oneUp.fontSize = small.fontSize + 1;
  EXPECT_FALSE(layoutText(fonts(), text, oneUp, {200, 40}).fits)
      << "the chosen size is the largest";
  auto nothing = layoutText(fonts(), text, style, {10, 5});
  EXPECT_EQ(nothing.fontSize, 8);
  EXPECT_FALSE(nothing.fits);
  auto roomy = layoutText(fonts(), "Hi", style, {2000, 2000});
  EXPECT_EQ(roomy.fontSize, 60);
}

TEST_F(TextTest, StaticTextsReuseTheirRunTextures) {
  TextBlock block;
  block.setText("Score <color=#FBEF73>1200</color>");
  renderer->beginFrame();
  block.draw(*renderer, {}, 0);
  renderer->endFrame();
  size_t cached = renderer->text().cachedRuns();
  EXPECT_EQ(cached, 2u);
  for (int i = 0; i < 300; ++i) {  // past the eviction age: held runs stay
    renderer->beginFrame();
    block.setText("Score <color=#FBEF73>1200</color>");
    block.draw(*renderer, {}, 0);
    renderer->endFrame();
  }
  EXPECT_EQ(renderer->text().cachedRuns(), cached);
  TextBlock other;
  other.setText("Score <color=#00FF00>1200</color>");  // same runs, another colour
  renderer->beginFrame();
  other.draw(*renderer, {}, 0);
  renderer->endFrame();
  EXPECT_EQ(renderer->text().cachedRuns(), cached);

  block.setText("changed");
  other.setText("changed too");
  renderer->beginFrame();
  block.draw(*renderer, {}, 0);
  other.draw(*renderer, {}, 0);
  renderer->endFrame();
  for (int i = 0; i < 200; ++i) {
    renderer->beginFrame();
    renderer->endFrame();
  }
  EXPECT_EQ(renderer->text().cachedRuns(), 2u) << "runs nobody holds are dropped";
}

// Without frames to age them out (a burst of new texts, a loop that lays out without drawing)
// the run cache still stays within its budget, dropping the oldest runs nobody holds.
TEST_F(TextTest, DistinctRunsStayWithinTheCacheBudget) {
  TextEngine& text = renderer->text();
  const std::shared_ptr<Texture> held = text.run("kept by its owner", 24);
  const std::string wide(130, 'W');  // about 8,000 px at 64 px: 2.5 MB a run
  std::shared_ptr<Texture> last;
  for (int i = 0; i < 40; ++i) {
    last = text.run(std::to_string(i) + wide, 64);
    ASSERT_NE(last, nullptr);
    EXPECT_LE(text.cachedRunBytes(), TextEngine::kMaxCachedRunBytes) << i;
  }
  EXPECT_EQ(text.run("39" + wide, 64), last) << "the newest run is still cached";
  for (int i = 0; i < 3000; ++i) text.run("label " + std::to_string(i), 16);
  EXPECT_LE(text.cachedRuns(), TextEngine::kMaxCachedRuns);
  EXPECT_EQ(text.run("kept by its owner", 24), held) << "a held run is never dropped";
}

TEST_F(TextTest, AVeryLongRunIsCutToTheTextureLimit) {
  LogCapture log;
  const std::string longRun(20'000, 'W');
  auto texture = renderer->text().run(longRun, 64);
  ASSERT_NE(texture, nullptr);
  EXPECT_LE(texture->width(), TextEngine::kMaxTextTextureSide);
  EXPECT_GT(texture->width(), TextEngine::kMaxTextTextureSide / 2) << "as much as fits is kept";
  EXPECT_TRUE(log.contains("cut to"));
  auto shortRun = renderer->text().run("Score", 64);
  ASSERT_NE(shortRun, nullptr);
  EXPECT_LT(shortRun->width(), 400) << "ordinary runs are untouched";
}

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
