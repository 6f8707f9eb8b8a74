// One frame with 10,000 active components (empty update) and 1,000 routines waiting on time.
// Reports ns per component update and heap allocations per frame in steady state.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"

namespace {

struct Empty : engine::Component {
  void update() override {}
};

engine::Routine waitLong() {
  for (;;) co_await engine::WaitForSeconds{1000.0f};
}

void BM_EngineFrame(benchmark::State& state) {
  const int components = static_cast<int>(state.range(0));
  engine::World world;
  for (int i = 0; i < components / 10; ++i) {
    engine::GameObject* o = world.createObject("o");
    for (int j = 0; j < 10; ++j) o->addComponent<Empty>();
  }
  auto* host = world.createObject("routines")->addComponent<Empty>();
  for (int i = 0; i < 1000; ++i) host->startRoutine(waitLong());
  for (int i = 0; i < 10; ++i) world.step(1.0 / 60);  // warm-up

  long before = benchAllocations.load();
  for (auto _ : state) world.step(1.0 / 60);
  long after = benchAllocations.load();
  state.counters["allocs_per_frame"] =
      static_cast<double>(after - before) / static_cast<double>(state.iterations());
  // Components updated per frame: each of them plus the routine host.
  state.counters["ns_per_component_update"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * (components + 1),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
