#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "src/song/chart/ChartRecords.h"
#include "src/song/chart/ChartSources.h"

namespace game {

// What reading a chart needs beyond its text: the configured star defaults and the bounds
// that keep an untrusted document from exhausting memory or stack.
struct ChartReadSettings {
  std::int32_t defaultScoreStar1 = 10;
  std::int32_t defaultScoreStar2 = 20;
  std::int32_t defaultScoreStar3 = 1000;
  std::size_t maxTextBytes = std::size_t{16} << 20;
  int maxDepth = 64;
  // A 16 MB file of empty note groups is 5 million values; the tree and the records built from
  // it would take about 1 GB. Real charts hold tens of thousands.
  std::size_t maxValues = 1'000'000;
};

// A song's chart in memory. Consumers keep references into `segments` while it lives.
class LevelChart {
 public:
  std::vector<ChartSegment> segments;
  std::int32_t maxLength = 0;
  float speedOffset = 0.0f;
  std::int32_t minLength = 0;
  std::int32_t noteCount = 0;
  std::int32_t scoreStar1 = 0;
  std::int32_t scoreStar2 = 0;
  std::int32_t scoreStar3 = 0;
  std::int32_t chartBpm = 0;
  std::string chartSongName;
  std::string chartSinger;
  std::string mapId;

  LevelChart() = default;

  // Reads the chart `fileName` of song `songId` from the first source that applies. Never
  // fails outward: a failure is logged and the chart keeps what was read before it.
  LevelChart(std::string_view songId, std::string_view fileName, const ChartSources& sources,
             int difficulty, const ChartReadSettings& settings = {});

  // Reads a chart document (long or short keys). Same failure rules as the constructor.
  static LevelChart parse(std::string_view text, std::string_view songId = {},
                          const ChartReadSettings& settings = {});
};

}  // namespace game
