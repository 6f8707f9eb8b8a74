/*
 * Checks how Screen keeps its size, safe area and platform, and which command line texts the two
 * parsers accept or turn down.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/screen/Screen.h"

namespace {

using namespace engine;

TEST(Screen, SizeSetsOrientationAndSafeAreaDefaultsToTheWholeScreen) {
  World world;
  Screen& screen = Screen::of(world);
  screen.setSize(1920, 1080);
  EXPECT_TRUE(screen.isLandscape());
  EXPECT_EQ(screen.safeArea(), (Rect{0, 0, 1920, 1080}));
  // Leaves 60 pixels free at both ends of the height: 60 + 960 = 1020 out of 1080.
  screen.setSafeArea({0, 60, 1920, 960});
  EXPECT_EQ(screen.safeArea(), (Rect{0, 60, 1920, 960}));
  LogCapture log;
  // A zero width is refused with a log line, and the earlier width stays in force.
  screen.setSize(0, 100);
  EXPECT_EQ(screen.width(), 1920);
  EXPECT_TRUE(log.contains("refused"));
  EXPECT_FALSE(screen.isMobilePlatform());
  world.flags().platform = RuntimePlatform::Android;
  EXPECT_TRUE(screen.isMobilePlatform());
}

TEST(Screen, CommandLineForms) {
  int w = 0, h = 0;
  EXPECT_TRUE(parseScreenSize("1080x1920", w, h));
  EXPECT_EQ(w, 1080);
  EXPECT_EQ(h, 1920);
  // "0x10" counts as a width of zero, not as a hexadecimal number, and "10x10x" fails on its
  // trailing text.
  for (const char* bad : {"", "1080", "x1920", "1080x", "0x10", "-5x10", "10x10x", "axb"})
    EXPECT_FALSE(parseScreenSize(bad, w, h)) << bad;
  Rect r;
  EXPECT_TRUE(parseSafeArea("0,48.5,1080,1800", r));
  EXPECT_EQ(r, (Rect{0, 48.5f, 1080, 1800}));
  // Covers too few and too many numbers, a negative width and plain words.
  for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,2,-3,4", "a,b,c,d"})
    EXPECT_FALSE(parseSafeArea(bad, r)) << bad;
}

}  // namespace
