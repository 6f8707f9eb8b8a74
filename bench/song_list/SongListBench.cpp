// One frame of the free-play list scrolling at speed over a 1,000-song catalogue: the list
// lays out, rebinds the rows coming into view and submits their drawing. Reports time per
// frame and heap allocations per frame once every row view exists. The software rasteriser
// is left out (as in bench/render_frame): the frame is drawn to a 1x1 surface, so the quads
// are made, sorted, clipped and batched but hardly any pixel is filled.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/platform/screen/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RenderSystem.h"
#include "engine/ui/ScrollRect.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameStatic.h"
#include "src/data/Song.h"
#include "src/menus/ListSongController.h"
#include "src/ui/ToastManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kSongs = 1000;
// Canvas units per second: a hard fling, 22 rows a second.
constexpr float kFling = 9000;

engine::EngineOptions options() {
  engine::EngineOptions o;
  o.dataDir =
      std::filesystem::temp_directory_path() / ("bench-song-list-" + std::to_string(::getpid()));
  o.render = false;
  return o;
}

// `speed` in canvas units per second; `fullFrame`: drawn to a 540x960 surface, the
// rasteriser's filling included.
void runSongList(benchmark::State& state, float speed, bool fullFrame) {
  engine::Engine engine(options());
  engine::World& world = engine.world();
  game::AudioManager2::ResetForTests();
  game::ToastManager::ResetForTests();
  app::setUpGame(engine);
  engine::logger()->set_level(spdlog::level::warn);
  auto& render = engine::RenderSystem::of(world);
  render.setRenderer(fullFrame ? engine::Renderer::createOffscreen(540, 960)
                               : engine::Renderer::createOffscreen(1, 1));
  engine::Screen::of(world).setSize(540, 960);
  render.setFrameInterval(1);
  if (!world.scenes().loadSceneNow("LevelSelect")) {
    state.SkipWithError("no LevelSelect scene");
    return;
  }
  for (int i = 0; i < 60; ++i) engine.step(kFrame);
  auto* list = world.findObjectOfType<game::ListSongController>();
  if (list == nullptr || !list->scroller) {
    state.SkipWithError("no song list");
    return;
  }

  // A catalogue of 1,000 songs, every third one still locked.
  auto& songs = game::ListSongController::visibleSongs;
  songs.clear();
  for (int i = 0; i < kSongs; ++i) {
    const std::string id = "bench-song-" + std::to_string(i);
    songs.push_back(std::make_shared<game::Song>(id, id, "Bài Hát Thứ " + std::to_string(i),
                                                 "Ca Sĩ Số " + std::to_string(i % 37), false, false,
                                                 true, true));
    if (i % 3 != 0) game::GameStatic::setSongStatus(id, 1);
  }
  list->loadListSong(game::ListSongController::ALL_SONGS, false);
  engine::RecyclingListView& view = *list->scroller;

  // Back and forth between the ends at the fling's speed.
  float position = 0, direction = 1;
  const auto scrollFrame = [&] {
    const float end = std::max(0.0f, view.contentHeight() - view.scrollRect().viewportSize().y);
    position += direction * speed * static_cast<float>(kFrame);
    if (position >= end || position <= 0) {
      position = std::clamp(position, 0.0f, end);
      direction = -direction;
    }
    view.setScrollPosition(position);
    engine.step(kFrame);
  };
  // Warm-up: the whole list down and up again at the fling's speed, so every row view exists.
  const float measured = speed;
  speed = kFling;
  const int lap = static_cast<int>(view.contentHeight() / (kFling * kFrame)) + 2;
  for (int i = 0; i < 2 * lap; ++i) scrollFrame();
  speed = measured;
  const size_t rowViews = view.scrollRect().content->childCount();

  const long before = benchAllocations.load();
  for (auto _ : state) scrollFrame();
  const long after = benchAllocations.load();
  state.counters["allocs_per_frame"] =
      static_cast<double>(after - before) / static_cast<double>(state.iterations());
  state.counters["row_views"] = static_cast<double>(rowViews);
  state.counters["row_views_made_in_run"] =
      static_cast<double>(view.scrollRect().content->childCount() - rowViews);
  state.counters["quads"] = static_cast<double>(render.renderer()->lastFrameStats().quads);
  state.counters["batches"] = static_cast<double>(render.renderer()->lastFrameStats().batches);
}

void BM_SongListScroll(benchmark::State& state) {
  runSongList(state, static_cast<float>(state.range(0)), false);
}
void BM_SongListScrollFullFrame(benchmark::State& state) { runSongList(state, kFling, true); }

}  // namespace

// 3000 frames: 50 s of flinging, the list run through about eleven times; Arg(0): the list at
// rest after the same warm-up, the cost of a frame that rebinds no row.
BENCHMARK(BM_SongListScroll)->Arg(9000)->Arg(0)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SongListScrollFullFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
