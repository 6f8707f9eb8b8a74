// Loading each scene of the game, synchronously and asynchronously: milliseconds from the
// request to the end of the new scene's first frame, and the process's memory once it runs.
// Every load starts from an empty scene. Song audio decodes on its worker thread and is not
// waited for.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "src/audio/AudioManager2.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kEmpty = "BenchEmpty";

std::filesystem::path scratch() {
  return std::filesystem::temp_directory_path() /
         ("bench-scene-load-" + std::to_string(::getpid()));
}

engine::Engine& engineInstance() {
  static std::unique_ptr<engine::Engine> made = [] {
    engine::logger()->set_level(spdlog::level::err);
    engine::EngineOptions o;
    o.dataDir = scratch();
    o.contentDir = std::filesystem::path(RHYTHM_SOURCE_DIR) / "content";
    o.render = false;
    auto e = std::make_unique<engine::Engine>(o);
    app::setUpGame(*e);
    const auto empty = scratch() / "BenchEmpty.json";
    std::ofstream(empty) << R"({ "name": "BenchEmpty", "objects": [] })";
    e->world().scenes().registerScene(kEmpty, empty.string());
    return e;
  }();
  return *made;
}

double residentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1048576.0;
}

double peakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void startEmpty(engine::Engine& e) {
  e.world().scenes().loadSceneNow(kEmpty);
  e.step(kFrame);
}

void report(benchmark::State& state) {
  state.counters["rss_MB"] = residentMegabytes();
  state.counters["peak_rss_MB"] = peakMegabytes();
}

void BM_LoadSync(benchmark::State& state, const std::string& scene) {
  engine::Engine& e = engineInstance();
  for (auto _ : state) {
    state.PauseTiming();
    startEmpty(e);
    state.ResumeTiming();
    e.world().scenes().loadSceneNow(scene);
    e.step(kFrame);  // the new scene's first frame: start and update
  }
  report(state);
}

void BM_LoadAsync(benchmark::State& state, const std::string& scene) {
  engine::Engine& e = engineInstance();
  for (auto _ : state) {
    state.PauseTiming();
    startEmpty(e);
    state.ResumeTiming();
    auto load = e.world().scenes().loadSceneAsync(scene);
    for (int i = 0; i < 60 && e.world().scenes().activeSceneName() != scene; ++i) e.step(kFrame);
    e.step(kFrame);
    if (load->dropped()) state.SkipWithError("the load was dropped");
  }
  report(state);
}

// Every scene file of the game, by its name.
std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  const auto dir = std::filesystem::path(RHYTHM_SOURCE_DIR) / "content" / "scenes";
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  for (const std::string& scene : sceneNames()) {
    benchmark::RegisterBenchmark(("LoadSync/" + scene).c_str(), BM_LoadSync, scene)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark(("LoadAsync/" + scene).c_str(), BM_LoadAsync, scene)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(scratch());
  return 0;
}
