/*
 * Measures how long reading a generated chart takes, alone and against a plain JSON parse of the
 * same text. Two benchmarks time each read separately, and a third runs both in every iteration to
 * report their ratio. Each is registered with argument 1 for the short-key text and 0 for the long
 * one, which chartText turns into a cached string.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "src/song/chart/LevelChart.h"
#include "tools/chartgen/lib/ChartGenerator.h"

namespace {

// A 20,000-note hard chart, in the stored short-key form or in long form.
const std::string& chartText(bool shortKeys) {
  // Both texts are built on the first call, whichever is asked for, and kept. The benchmarks call
  // this before their loops, so generation is not timed.
  static const std::string kShort = [] {
    chartgen::ChartGenOptions options;
    options.bpm = 150;
    options.seconds = 3000;
    options.density = 8;
    options.difficulty = game::kChartDifficultyHard;
    options.maxNotes = 20000;
    return chartgen::generateChartText(options);
  }();
  static const std::string kLong = [] {
    // Keep these equal to the options above apart from shortKeys, or the two forms can no longer
    // be compared.
    chartgen::ChartGenOptions options;
    options.bpm = 150;
    options.seconds = 3000;
    options.density = 8;
    options.difficulty = game::kChartDifficultyHard;
    options.maxNotes = 20000;
    options.shortKeys = false;
    return chartgen::generateChartText(options);
  }();
  return shortKeys ? kShort : kLong;
}

void BM_ChartRead(benchmark::State& state) {
  const std::string& text = chartText(state.range(0) != 0);
  for (auto _ : state) {
    game::LevelChart chart = game::LevelChart::parse(text, "bench");
    benchmark::DoNotOptimize(chart.segments.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ChartRead)->ArgName("short_keys")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_JsonParse(benchmark::State& state) {
  const std::string& text = chartText(state.range(0) != 0);
  for (auto _ : state) {
    // With false as the last argument, bad text gives a discarded value instead of an exception.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    benchmark::DoNotOptimize(doc.is_discarded());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParse)->ArgName("short_keys")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Both reads in every iteration, so the ratio is taken under the same machine load.
void BM_ChartReadOverJsonParse(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::string& text = chartText(state.range(0) != 0);
  Clock::duration chartTime{};
  Clock::duration jsonTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    {
      // The inner blocks end before the next clock reading, so freeing each result is counted in
      // its own time.
      nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
      benchmark::DoNotOptimize(doc.is_discarded());
    }
    const auto t1 = Clock::now();
    {
      game::LevelChart chart = game::LevelChart::parse(text, "bench");
      benchmark::DoNotOptimize(chart.segments.data());
    }
    const auto t2 = Clock::now();
    jsonTime += t1 - t0;
    chartTime += t2 - t1;
    // With UseManualTime this is the time reported, so the JSON parse shows only in the ratio.
    state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
  }
  // Taken from the totals of all iterations: 30 ms of chart reading against 20 ms of JSON gives
  // 1.5.
  state.counters["ratio"] = std::chrono::duration<double>(chartTime).count() /
                            std::chrono::duration<double>(jsonTime).count();
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ChartReadOverJsonParse)
    ->ArgName("short_keys")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
