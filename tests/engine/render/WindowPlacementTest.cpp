/*
 * Checks placeWindow against a table of desktops, frames and requested sizes.
 */
#include <gtest/gtest.h>

#include "engine/render/WindowPlacement.h"

namespace engine {
namespace {

TEST(WindowPlacement, AWindowOpensInsideTheUsableDesktopWithTheShapeAsked) {
  struct Case {
    const char* name;
    int width, height;
    WindowBox usable;
    WindowBorders borders;
    WindowBox expected;
  };
  const WindowBox desktop{0, 40, 1920, 1040};  // a panel across the top
  // Shrinking keeps the ratio: 1040 / 2340 * 1080 = 480. With the frame, 1040 - 30 - 2 = 1008 rows
  // remain, so the width is 465, and y starts at 40 + 30 = 70, below the title bar.
  const Case cases[] = {
      {"fits: centred as asked", 540, 960, desktop, {}, {690, 80, 540, 960}},
      {"a tall phone: shrunk to the height", 1080, 2340, desktop, {}, {720, 40, 480, 1040}},
      {"the frame counts", 1080, 2340, desktop, {30, 2, 2, 2}, {727, 70, 465, 1008}},
      {"too wide: shrunk to the width", 3840, 1080, desktop, {}, {0, 290, 1920, 540}},
      {"a second display to the right", 720, 1280, {1920, 0, 1280, 1024}, {}, {2272, 0, 576, 1024}},
      {"no desktop known: as asked", 1080, 2340, {}, {}, {0, 0, 1080, 2340}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(placeWindow(c.width, c.height, c.usable, c.borders), c.expected) << c.name;
}

}  // namespace
}  // namespace engine
