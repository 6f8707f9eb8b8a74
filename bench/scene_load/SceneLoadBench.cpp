// Loading each scene of the game, synchronously and asynchronously, drawn by the offscreen
// renderer as the program draws its window (every picture becomes a texture): milliseconds from
// the request to the end of the new scene's first drawn frame, the process's peak memory while
// the scene loads and its memory once it runs. Every load starts cold, from an empty scene with
// the resource cache emptied. Song audio decodes on its worker thread and is not waited for.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/RunSetup.h"
#include "engine/assets/Resources.h"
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
    o.render = true;
    o.headlessRenderInterval = 1;  // every frame drawn, as in the window
    auto e = std::make_unique<engine::Engine>(o);
    app::setUpGame(*e);
    // The run "Game" plays, as --scene Game --mode free --song nang-som starts it.
    app::Options run;
    run.mode = "free";
    run.song = "nang-som";
    std::string error;
    if (!app::startRun(e->world(), run, error)) engine::logError("No run for Game: {}", error);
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

// The peak resident size since the last resetPeak (the kernel's high-water mark).
double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kilobytes = 0;
  while (status >> key) {
    if (key == "VmHWM:") {
      status >> kilobytes;
      break;
    }
    status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return kilobytes / 1024.0;
}

// Starts the high-water mark again from the present size, so each scene reports its own peak.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void startEmpty(engine::Engine& e) {
  e.world().scenes().loadSceneNow(kEmpty);
  e.step(kFrame);
  e.services().resources->clearCache();
  resetPeak();
}

// The process's memory once the scene runs, its peak while the scene loaded, and how far
// that peak rose above what the process held before the load (the scene's own cost).
struct Memory {
  double peak = 0;
  double added = 0;
  void measure(double before) {
    const double now = peakMegabytes();
    peak = std::max(peak, now);
    added = std::max(added, now - before);
  }
};

void report(benchmark::State& state, const Memory& memory) {
  state.counters["rss_MB"] = residentMegabytes();
  state.counters["peak_rss_MB"] = memory.peak;
  state.counters["peak_added_MB"] = memory.added;
}

void BM_LoadSync(benchmark::State& state, const std::string& scene) {
  engine::Engine& e = engineInstance();
  Memory memory;
  for (auto _ : state) {
    state.PauseTiming();
    startEmpty(e);
    const double before = residentMegabytes();
    state.ResumeTiming();
    e.world().scenes().loadSceneNow(scene);
    e.step(kFrame);  // the new scene's first frame: start, update and drawing
    state.PauseTiming();
    memory.measure(before);
    state.ResumeTiming();
  }
  report(state, memory);
}

void BM_LoadAsync(benchmark::State& state, const std::string& scene) {
  engine::Engine& e = engineInstance();
  Memory memory;
  for (auto _ : state) {
    state.PauseTiming();
    startEmpty(e);
    const double before = residentMegabytes();
    state.ResumeTiming();
    auto load = e.world().scenes().loadSceneAsync(scene);
    for (int i = 0; i < 60 && e.world().scenes().activeSceneName() != scene; ++i) e.step(kFrame);
    e.step(kFrame);
    state.PauseTiming();
    if (load->dropped()) state.SkipWithError("the load was dropped");
    memory.measure(before);
    state.ResumeTiming();
  }
  report(state, memory);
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
