/*
 * Gathers what a LevelChart is built from: a file name for the difficulty, three text lookups and
 * the default star scores. The lookups are passed as callbacks, so the reader chooses when to use
 * them.
 */
#include "src/song/music/SongChart.h"

#include <optional>
#include <string_view>

#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/song/chart/ChartSources.h"

namespace game {

namespace {

// The result is a view into the caller's string and must not outlive it.
std::string_view relativeDataPath(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return path;
}

}  // namespace

LevelChart ReadSongChart(engine::Services& services, const Song& song,
                         std::span<const std::string> stageCharts) {
  const LevelController* run = LevelController::ins.get();
  // Without a live controller there is no chosen difficulty, so the normal chart is read.
  const int difficulty =
      run != nullptr ? static_cast<int>(run->gameDifficultMode) : kChartDifficultyNormal;
  const std::string fileName = chartFileName(song.GetFileName(), difficulty);

  const engine::Files& files = services.files;
  ChartSources sources;
  sources.stageCharts = stageCharts;
  // These callbacks hold references to the services, not copies, so they are valid only while
  // `services` lives.
  sources.dataFileExists = [&files](const std::string& path) {
    const auto file = files.dataPath(relativeDataPath(path));
    return file && engine::Files::exists(*file);
  };
  sources.loadDataText = [&files](const std::string& path) {
    const auto file = files.dataPath(relativeDataPath(path));
    // A rejected path or a failed read gives empty text here, whereas the resource lookup below
    // returns nullopt.
    return file ? engine::Files::readText(*file).value_or(std::string{}) : std::string{};
  };
  sources.loadResourceText = [&services](const std::string& path) -> std::optional<std::string> {
    if (!services.resources) return std::nullopt;
    const auto asset = services.resources->load<engine::TextAsset>(path);
    if (!asset) return std::nullopt;
    return asset->text;
  };

  ChartReadSettings settings;
  settings.defaultScoreStar1 = GameConfig::defaultScoreStar1;
  settings.defaultScoreStar2 = GameConfig::defaultScoreStar2;
  settings.defaultScoreStar3 = GameConfig::defaultScoreStar3;
  return LevelChart(song.id, fileName, sources, difficulty, settings);
}

}  // namespace game
