#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "src/song/chart/ChartSources.h"

namespace chartgen {

struct ChartGenOptions {
  double bpm = 120.0;
  double seconds = 60.0;
  double density = 2.0;  // notes per second, both sides together
  std::uint64_t seed = 7;
  int difficulty = game::kChartDifficultyNormal;
  bool shortKeys = true;
  std::int64_t maxNotes = 0;  // 0: as many as the song holds
  std::string songName = "Generated";
  std::string singer = "chartgen";
};

// A chart document for the options; the same options always give the same document.
nlohmann::ordered_json generateChart(const ChartGenOptions& options);

// The document as text, as it would be stored.
std::string generateChartText(const ChartGenOptions& options);

}  // namespace chartgen
