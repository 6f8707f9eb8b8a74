// Frame time of a screen with house banners while banner requests wait on a backend that
// answers after 2 s, against the same screen with nothing in flight. Arg: requests in flight.
// Counters: mean, 99th percentile and longest frame in ms over 300 frames (the requests stay in
// flight for all of them), the first frame included, where the connections are opened. Each
// case runs a program of its own: singletons the last case's world took down are made again.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/GameSetup.h"
#include "engine/net/Web.h"
#include "engine/runtime/Engine.h"
#include "engine/serialize/SceneLoader.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameConfig.h"
#include "src/online/BannerAds.h"
#include "src/online/FrcUpdt.h"
#include "src/online/GSHelper.h"
#include "src/online/GSRestAPI.h"
#include "src/ui/ToastManager.h"
#include "tools/backend/lib/LocalBackend.h"

namespace {

constexpr int kFrames = 300;

// What a program start holds: no singleton yet, and the configuration's own defaults.
void freshProgramState() {
  game::GameConfig::resetToDefaults();
  game::GSHelper::ResetForTests();
  game::BannerAds::ResetForTests();
  game::FrcUpdt::ResetForTests();
  game::AudioManager2::ResetForTests();
  game::ToastManager::ResetForTests();
}

void BM_NetFrame(benchmark::State& state) {
  const int inFlight = static_cast<int>(state.range(0));
  freshProgramState();
  const auto data =
      std::filesystem::temp_directory_path() / ("rhythm-net-frame-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data / "server");
  backend::BackendOptions options;
  options.contentDir = data / "server";
  options.slowSeconds = 2;
  backend::LocalBackend server(options);
  if (!server.start() || !server.writeGameSettings(data)) {
    state.SkipWithError("the local backend did not start");
    return;
  }
  server.setFault(backend::Fault::Slow);

  engine::EngineOptions engineOptions;
  engineOptions.headless = true;
  engineOptions.render = true;
  engineOptions.headlessRenderInterval = 1;  // draw every frame, as a window would
  engineOptions.dataDir = data;
  engine::Engine engine(engineOptions);
  app::setUpGame(engine);
  engine::World& world = engine.world();
  const std::string home = world.scenes().hasScene("Home") ? "Home" : "";
  if (!home.empty())
    world.scenes().loadSceneNow(home);
  else  // the banner slots of the client's own tests stand in for a home screen
    engine::SceneLoader(world).buildFile(std::string(RHYTHM_SOURCE_DIR) +
                                         "/tests/online/backend/BannerSlots.json");
  for (int i = 0; i < 30; ++i) engine.step(1.0 / 60);  // warm-up

  game::GameConfig::isCallApi = 1;
  world.createObject("GSRestAPI")->addComponent<game::GSRestAPI>();
  double longest = 0, total = 0;
  int frames = 0;
  std::vector<double> times;
  times.reserve(kFrames);
  for (auto _ : state) {
    for (int i = 0; i < inFlight; ++i)
      game::GSHelper::Instance()->RQGetAdsData("bench.Android", "home-fullscreen",
                                               [](std::optional<game::BannerDataList>) {});
    for (int i = 0; i < kFrames; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      engine.step(1.0 / 60);
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      longest = std::max(longest, ms);
      times.push_back(ms);
      total += ms;
      ++frames;
    }
    state.PauseTiming();
    if (engine::Web::of(world).pendingCount() != static_cast<size_t>(inFlight))
      state.SkipWithError("requests finished early or never started");
    state.ResumeTiming();
  }
  state.counters["mean_frame_ms"] = total / std::max(frames, 1);
  state.counters["longest_frame_ms"] = longest;
  std::sort(times.begin(), times.end());
  if (!times.empty()) state.counters["p99_frame_ms"] = times[times.size() * 99 / 100];
  server.stop();
  std::error_code error;
  std::filesystem::remove_all(data, error);
}

}  // namespace

BENCHMARK(BM_NetFrame)->Arg(0)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
