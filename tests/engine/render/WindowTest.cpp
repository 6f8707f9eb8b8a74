#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

// The window draws through the same path as the offscreen target and can still be read back
// after the frame was presented.
TEST(WindowRenderer, DrawsPresentsAndReadsBack) {
  auto renderer = Renderer::createWindow({.title = "test", .width = 90, .height = 160});
  if (!renderer) GTEST_SKIP() << "no video driver here";
  EXPECT_FALSE(renderer->isOffscreen());
  EXPECT_EQ(renderer->width(), 90);
  EXPECT_EQ(renderer->height(), 160);
  for (int frame = 0; frame < 2; ++frame) {
    renderer->beginFrame(Color(0, 0, 1));
    renderer->submitRect({0, 0, 45, 160}, Color(1, 0, 0), 0);
    renderer->endFrame();
  }
  EXPECT_EQ(test::pixelAt(*renderer, 10, 80), (std::array<uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_EQ(test::pixelAt(*renderer, 80, 80), (std::array<uint8_t, 4>{0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine
