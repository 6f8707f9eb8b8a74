#pragma once

#include <span>
#include <string>

#include "engine/runtime/Services.h"
#include "src/data/Song.h"
#include "src/song/chart/LevelChart.h"

namespace game {

// The chart of `song` at the current run's difficulty, read as the play scene reads it: from
// the stage's own chart texts (`stageCharts`, by difficulty), the data folder, then the
// built-in resources.
LevelChart ReadSongChart(engine::Services& services, const Song& song,
                         std::span<const std::string> stageCharts);

}  // namespace game
