#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RenderSystem.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "tools/videoenc/VideoEncoder.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFrameRate = 30;

// Two seconds of 720p with a bar sweeping across, so every frame differs.
std::shared_ptr<engine::VideoClip> makeClip() {
  const auto file = std::filesystem::temp_directory_path() / "rhythm-bench-720p.mp4";
  const bool ok = videoenc::writeVideo(
      file, {.width = kWidth, .height = kHeight, .frameRate = kFrameRate, .frames = 60},
      [](int i, std::uint8_t* pixels) {
        auto* argb = reinterpret_cast<std::uint32_t*>(pixels);
        const int bar = i * kWidth / 60;
        for (int y = 0; y < kHeight; ++y)
          for (int x = 0; x < kWidth; ++x)
            argb[y * kWidth + x] =
                0xFF000000u | (std::abs(x - bar) < 40 ? 0xF0C040u : 0x201838u + (y & 0x3F));
      });
  if (!ok) return nullptr;
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  return engine::VideoClip::fromFile(std::move(bytes), "bench-720p");
}

// The main thread's share of a playing 720p video, per game frame: taking the frame due and
// uploading it into the texture the sprite shows. Every game frame here is a video frame
// (30 fps clip, 30 fps steps), the worst case; the worker decodes between the timed frames
// (its time is not counted). The renderer draws nothing, so only the video's own work is timed.
void BM_VideoFrame(benchmark::State& state) {
  engine::logger()->set_level(spdlog::level::err);
  const auto clip = makeClip();
  if (!clip) {
    state.SkipWithError("no 720p video could be made");
    return;
  }
  engine::World world;
  auto& render = world.system<engine::RenderSystem>();
  render.setRenderer(engine::Renderer::createOffscreen(540, 960));
  render.setFrameInterval(0);
  if (render.renderer() == nullptr) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  engine::GameObject* object = world.createObject("Screen");
  object->setActive(false);
  object->addComponent<engine::SpriteRenderer>();
  auto* video = object->addComponent<engine::VideoPlayer>();
  video->clip = clip;
  video->isLooping = true;
  object->setActive(true);
  constexpr double kStep = 1.0 / kFrameRate;
  auto letDecode = [] { std::this_thread::sleep_for(std::chrono::milliseconds(12)); };
  for (int i = 0; i < 10; ++i) {  // warm-up: the worker, the texture, the first loop
    letDecode();
    world.step(kStep);
  }

  const std::uint64_t shownBefore = video->framesShown();
  long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    letDecode();
    const long before = benchAllocations.load();
    state.ResumeTiming();
    world.step(kStep);
    allocations += benchAllocations.load() - before;
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["uploads_per_frame"] =
      static_cast<double>(video->framesShown() - shownBefore) / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["dropped"] = static_cast<double>(video->framesDropped());
}
BENCHMARK(BM_VideoFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

BENCHMARK_MAIN();
