/*
 * Times frames drawn through an offscreen renderer at three depths: sprites and texts handed
 * straight to it, sprites outside the view that leave submission and sorting, and a whole world
 * step that draws through components. Each case builds its renderer and content before its timed
 * loop, so the loop pays for frames and not for setup. A case whose renderer cannot be made
 * reports an error and returns before touching it. Quad and batch counters are read after the loop
 * and so describe the last frame alone.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/screen/Screen.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextEngine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RenderSystem.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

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
    // Set once, before timing: no string changes between frames. The numbers run from 0 to 7363
    // (199 * 37), so digit counts vary, and the tag gives each text a second colour.
    texts[i].setText("Score <color=#FBEF73>" + std::to_string(i * 37) + "</color>");
  }

  const bool rotated = state.range(0) != 0;
  for (auto _ : state) {
    renderer->beginFrame(Color(0.1f, 0.1f, 0.15f));
    for (int i = 0; i < 2000; ++i) {
      // 50 columns by 40 rows; the integer division picks the row. Sprite 1999 is column 49, row
      // 39: x = 2.4, y = 4.47.
      float x = -2.5f + static_cast<float>(i % 50) * 0.1f;
      float y = -4.5f + static_cast<float>(i / 50) * 0.23f;
      // Rotation applies before translation, so a sprite turns in place and keeps its grid
      // position. Angles cycle from 0 to 60 in steps of 10, so every seventh sprite stays unturned
      // even with Arg 1.
      Affine2D world = Affine2D::translate({x, y}) *
                       Affine2D::rotate(rotated ? static_cast<float>(i % 7) * 10 : 0);
      // Neighbouring sprites get different keys (0, 1, 2, 0, ...), so submission order is not
      // sorted order.
      drawSprite(*renderer, cells[static_cast<size_t>(i) % cells.size()], view * world,
                 {.color = Color(1, 1, 1, 0.9f), .sortKey = i % 3});
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      // Two columns, 100 rows 9 apart, without the camera's view matrix. Text 199 lands at (270,
      // 891), so its 200 x 30 box still fits the 540 x 960 surface.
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
    // 7919 leaves 19 modulo 100, which shares no factor with 100, so keys jump about (0, 19, 38,
    // 57, 76, 95, 14, ...) and each of the 100 values occurs 20 times.
    for (int i = 0; i < 2000; ++i)
      drawSprite(*renderer, sprite, view * Affine2D::translate({50.0f, 0}),  // off screen
                 {.sortKey = (i * 7919) % 100});
    renderer->endFrame();
  }
}
BENCHMARK(BM_SubmitAndSort)->Unit(benchmark::kMicrosecond);

// The same kind of frame through the components: 1,000 sprite renderers, a canvas of 200
// images and 100 labels, laid out and drawn by the render system in a world step.
void BM_ComponentFrame(benchmark::State& state) {
  World world;
  Screen::of(world).setSize(540, 960);
  auto& render = RenderSystem::of(world);
  render.setRenderer(Renderer::createOffscreen(540, 960));
  if (!render.renderer()) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  auto sheet = std::make_shared<Sprite>(Sprite::fromTexture(
      render.renderer()->textures().solid(32, 32, Color(0.8f, 0.5f, 0.3f), "sheet")));
  world.createObject("Camera")->addComponent<Camera>();
  for (int i = 0; i < 1000; ++i) {
    auto* o = world.createObject("Sprite");
    o->transform().localPosition = {-2.5f + static_cast<float>(i % 50) * 0.1f,
                                    -4.5f + static_cast<float>(i / 50) * 0.45f, 0};
    o->addComponent<SpriteRenderer>()->sprite = sheet;
  }
  auto* canvas = world.createObject("Canvas")->addComponent<Canvas>();
  for (int i = 0; i < 300; ++i) {
    auto* o = world.createObject("Item", &canvas->transform());
    o->transform().isRect = true;
    // Both anchors sit on one corner, so sizeDelta is the item's full size and the negative y
    // offsets below lead down from the top. Rows are 12 apart for items 24 tall, so neighbouring
    // rows overlap.
    o->transform().rect.anchorMin = o->transform().rect.anchorMax = {0, 1};
    o->transform().rect.sizeDelta = {120, 24};
    o->transform().rect.anchoredPosition = {70.0f + static_cast<float>(i % 4) * 130,
                                            -20.0f - static_cast<float>(i / 4) * 12};
    if (i < 200) {
      o->addComponent<Image>()->color = Color(1, 1, 1, 0.5f);
    } else {
      o->addComponent<Text>()->text = "Score <color=#FBEF73>" + std::to_string(i * 37) + "</color>";
    }
  }
  // No step runs beforehand, so whatever the world does only on its first step counts in the first
  // iteration.
  for (auto _ : state) world.step(1.0 / 60);
  state.counters["quads"] = static_cast<double>(render.renderer()->lastFrameStats().quads);
}
BENCHMARK(BM_ComponentFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
