/*
 * Checks a loading screen at two levels: its text function alone, fed from a table of progress and
 * time, and the whole component in a test world. The fixture builds a fill bar and, on request, a
 * percent text. The tests then either call Show directly or step frames so that the component
 * drives the scene load itself, and read the bar's width and the text back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/LoadingScreen.h"
#include "tests/ui/FlowTestWorld.h"

namespace game {
namespace {

using testing::FlowTest;

struct LoadingCase {
  float progress;
  float elapsed;
  const char* text;
};

TEST(LoadingScreenText, PercentageUntilSlowThenTheNetworkHintCountingDown) {
  // The hint needs progress above one half and about 5 s of waiting: 0.6 still reads 60% at 4.9 s.
  // It counts down to the 15000 ms limit without cutting fractions, so 15 - 5.1 = 9.9 shows as 10s
  // and the last 0.5 as 1s. Past the limit it stays at 0s.
  const LoadingCase cases[] = {
      {0.0f, 0.0f, "0%"},
      {0.5f, 6.0f, "50%"},  // half exactly: never the hint
      {0.6f, 4.9f, "60%"},
      {0.6f, 5.1f, "Bật mạng để tải bài hát mới...10s"},
      {0.6f, 5.2f, "Bật mạng để tải bài hát mới...10s"},
      {0.9f, 14.5f, "Bật mạng để tải bài hát mới...1s"},
      {0.9f, 15.0f, "Bật mạng để tải bài hát mới...0s"},
      {0.9f, 20.0f, "Bật mạng để tải bài hát mới...0s"},
  };
  for (const LoadingCase& c : cases)
    EXPECT_EQ(LoadingScreenText(c.progress, c.elapsed, 15000), c.text)
        << "progress " << c.progress << " at " << c.elapsed << " s";
}

class LoadingScreenTest : public FlowTest {
 protected:
  LoadingScreen& makeScreen(bool withText) {
    auto* root = world().createObject("Loading");
    root->addComponent<engine::Canvas>();
    auto* bar = world().createObject("Fill", &root->transform());
    bar->transform().isRect = true;
    // Width 1 is none of the expected widths, so a Show that left the bar alone would fail. The
    // height of 30 must survive every Show.
    bar->transform().setSizeDelta({1, 30});
    auto* screen = root->addComponent<LoadingScreen>();
    screen->fill = bar->addComponent<engine::Image>();
    if (withText) {
      auto* text = world().createObject("Percent", &root->transform());
      text->transform().isRect = true;
      screen->percentText = text->addComponent<engine::Text>();
    }
    return *screen;
  }
  float fillWidth(LoadingScreen& screen) { return screen.fill->transform().sizeDelta().x; }
};

TEST_F(LoadingScreenTest, TheFillBarSpansItsWidthsAndKeepsItsHeight) {
  LoadingScreen& screen = makeScreen(true);
  for (float p : {0.0f, 0.5f, 1.0f}) {
    screen.Show(p);
    EXPECT_FLOAT_EQ(fillWidth(screen), 76.86f + p * (634.32f - 76.86f)) << "progress " << p;
    EXPECT_FLOAT_EQ(screen.fill->transform().sizeDelta().y, 30.0f);
  }
  EXPECT_EQ(screen.percentText->text, "100%");
}

TEST_F(LoadingScreenTest, WithoutAPercentTextOnlyTheBarMovesAndTheHintNeverShows) {
  LoadingScreen& screen = makeScreen(false);
  // With a text present, 9 s at progress 0.8 would bring up the hint, so this runs the null
  // percentText case under the hint's own conditions.
  screen.elapsed = 9;
  screen.Show(0.8f);
  EXPECT_FLOAT_EQ(fillWidth(screen), 76.86f + 0.8f * (634.32f - 76.86f));
}

TEST_F(LoadingScreenTest, LoadsMainAtItsFirstFrameWithoutTheOverlay) {
  world().scenes().registerScene("Main", "-");
  LoadingScreen& screen = makeScreen(true);
  frame();
  EXPECT_FLOAT_EQ(fillWidth(screen), 76.86f);
  frame();
  EXPECT_GT(fillWidth(screen), 76.86f) << "the bar follows the load";
  EXPECT_EQ(screen.percentText->text, "30%");
  for (int i = 0; i < 10 && loads["Main"] == 0; ++i) frame();
  EXPECT_EQ(loads["Main"], 1);
  EXPECT_FALSE(AlphaLoading::HasInstance());
}

}  // namespace
}  // namespace game
