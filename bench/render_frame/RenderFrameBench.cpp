#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextEngine.h"

namespace {

using namespace engine;

// A game-sized frame: 2,000 sprites from one sheet and 200 texts, offscreen at 540x960.
void BM_RenderFrame(benchmark::State& state) {
  auto renderer = Renderer::createOffscreen(540, 960);
  if (!renderer) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  auto sheet = renderer->textures().solid(256, 256, Color(0.8f, 0.5f, 0.3f), "sheet");
  auto cells = sliceGrid(sheet, 64, 64);
  Camera2D camera;
  Affine2D view = camera.worldToScreenMatrix();

  std::vector<TextBlock> texts(200);
  for (size_t i = 0; i < texts.size(); ++i) {
    TextStyle style;
    style.fontSize = 18;
    texts[i].setStyle(style);
    texts[i].setBoxSize({200, 30});
    texts[i].setText("Score <color=#FBEF73>" + std::to_string(i * 37) + "</color>");
  }

  const bool rotated = state.range(0) != 0;
  for (auto _ : state) {
    renderer->beginFrame(Color(0.1f, 0.1f, 0.15f));
    for (int i = 0; i < 2000; ++i) {
      float x = -2.5f + static_cast<float>(i % 50) * 0.1f;
      float y = -4.5f + static_cast<float>(i / 50) * 0.23f;
      Affine2D world = Affine2D::translate({x, y}) *
                       Affine2D::rotate(rotated ? static_cast<float>(i % 7) * 10 : 0);
      drawSprite(*renderer, cells[static_cast<size_t>(i) % cells.size()], view * world,
                 {.color = Color(1, 1, 1, 0.9f), .sortKey = i % 3});
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      Affine2D at =
          Affine2D::translate({static_cast<float>((i % 2) * 270), static_cast<float>((i / 2) * 9)});
      texts[i].draw(*renderer, at, 10);
    }
    renderer->endFrame();
  }
  state.counters["quads"] = static_cast<double>(renderer->lastFrameStats().quads);
  state.counters["batches"] = static_cast<double>(renderer->lastFrameStats().batches);
}
// Arg 0: axis-aligned sprites (blitted); 1: turned sprites (rasterised as triangles).
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Submission and sorting alone, without the software rasteriser's cost.
void BM_SubmitAndSort(benchmark::State& state) {
  auto renderer = Renderer::createOffscreen(540, 960);
  if (!renderer) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  auto sheet = renderer->textures().solid(64, 64, Color::white(), "sheet");
  Sprite sprite = Sprite::fromTexture(sheet);
  Camera2D camera;
  Affine2D view = camera.worldToScreenMatrix();
  for (auto _ : state) {
    renderer->beginFrame();
    for (int i = 0; i < 2000; ++i)
      drawSprite(*renderer, sprite, view * Affine2D::translate({50.0f, 0}),  // off screen
                 {.sortKey = (i * 7919) % 100});
    renderer->endFrame();
  }
}
BENCHMARK(BM_SubmitAndSort)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
