/*
 * Lays out text directly with the text engine of an offscreen renderer, so no canvas or frame is
 * needed. The first test follows a colour tag from the raw string into separate runs and checks
 * their placement; the second checks how the scale argument and best fit choose the font size.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/TextEngine.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;

TEST(TextComponent, VietnameseLineWithAColourTagSplitsIntoColouredRuns) {
  auto renderer = Renderer::createOffscreen(320, 120);
  ASSERT_NE(renderer, nullptr);
  uitest::UiWorld ui;
  auto* text = ui.world.createObject("Text")->addComponent<Text>();
  text->text = "Bật mạng để tải bài hát <color=#FFD700>mới</color>...";
  text->color = Color::white();
  text->fontSize = 20;
  text->alignment = TextAnchor::MiddleCenter;

  const TextLayout& layout = text->layout(renderer->text(), {600, 60});
  // The tag itself is not part of any run: it splits the line into the text before it, the
  // coloured word and the text after it.
  ASSERT_EQ(layout.runs.size(), 3u);
  EXPECT_EQ(layout.textOf(layout.runs[0]), "Bật mạng để tải bài hát ");
  EXPECT_EQ(layout.textOf(layout.runs[1]), "mới");
  EXPECT_EQ(layout.textOf(layout.runs[2]), "...");
  EXPECT_EQ(layout.runs[1].color, Color::fromBytes(0xFF, 0xD7, 0x00));
  EXPECT_EQ(layout.runs[0].color, Color::white());
  EXPECT_EQ(layout.lineCount, 1);
  // One line, runs left to right, centred in the box.
  EXPECT_LT(layout.runs[0].rect.x + layout.runs[0].rect.width, layout.runs[1].rect.x + 0.5f);
  float left = layout.runs[0].rect.x;
  float right = layout.runs[2].rect.x + layout.runs[2].rect.width;
  // Centred text leaves equal margins, so the left edge should match what remains right of the
  // last run in the 600-wide box, give or take rounding.
  EXPECT_NEAR(left, 600 - right, 2.0f);
}

TEST(TextComponent, CanvasScaleSizesTheFontAndBestFitShrinksIt) {
  auto renderer = Renderer::createOffscreen(320, 120);
  ASSERT_NE(renderer, nullptr);
  uitest::UiWorld ui;
  auto* text = ui.world.createObject("Text")->addComponent<Text>();
  text->text = "Điểm cao";
  text->fontSize = 20;
  // Font size 20 at canvas scale 2 is laid out at 40.
  EXPECT_EQ(text->layout(renderer->text(), {400, 100}, 2.0f).fontSize, 40);

  text->text = "Một dòng chữ rất dài không thể vừa khung nhỏ";
  // Without wrapping, the long line cannot fold to fit the 200-wide box, so the font has to
  // shrink.
  text->wrap = false;
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 8;
  text->resizeTextMaxSize = 40;
  const TextLayout& fitted = text->layout(renderer->text(), {200, 40});
  EXPECT_LT(fitted.fontSize, 40);
  EXPECT_GE(fitted.fontSize, 8);
  EXPECT_LE(fitted.size.x, 200.5f);
}

}  // namespace
