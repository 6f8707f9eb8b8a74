/*
 * Builds chart names and offers chart texts source by source to a callback, which decides whether
 * a text is good enough. Stage charts exclude the other sources; otherwise a refused data folder
 * text leads on to the built-in resource. loadChartText is the simple case whose callback accepts
 * the first text.
 */
#include "src/song/chart/ChartSources.h"

#include "engine/core/Log.h"

namespace game {
namespace {

// Appends in place; GCC 12 warns falsely on chained string concatenation at -O3.
std::string joined(std::string_view prefix, std::string_view name, std::string_view suffix) {
  std::string path;
  path.reserve(prefix.size() + name.size() + suffix.size());
  path.append(prefix).append(name).append(suffix);
  return path;
}

}  // namespace

std::string chartFileName(std::string_view songFileName, int difficulty) {
  std::string name(songFileName);
  // Other difficulties, normal among them, keep the bare name: "song7" becomes "song7-easy" for 0
  // and stays "song7" for 1.
  if (difficulty == kChartDifficultyEasy) name += "-easy";
  if (difficulty == kChartDifficultyHard) name += "-hard";
  return name;
}

bool offerChartTexts(std::string_view fileName, int difficulty, const ChartSources& sources,
                     const std::function<bool(std::string text, const char* source)>& take) {
  if (!sources.stageCharts.empty()) {
    if (difficulty < 0 || static_cast<std::size_t>(difficulty) >= sources.stageCharts.size()) {
      engine::logError("Chart {}: the stage has {} charts, none for difficulty {}", fileName,
                       sources.stageCharts.size(), difficulty);
      return false;
    }
    return take(sources.stageCharts[static_cast<std::size_t>(difficulty)], "stage");
  }

  const std::string cachePath = joined("/", fileName, ".json");
  // An unset dataFileExists skips this source. An existing file without a loader is offered as
  // empty text, and a refusal by `take` falls through to the resource.
  if (sources.dataFileExists && sources.dataFileExists(cachePath) &&
      take(sources.loadDataText ? sources.loadDataText(cachePath) : std::string(), "data folder"))
    return true;

  const std::string resourcePath = joined("Level/", fileName, "");
  std::optional<std::string> text;
  if (sources.loadResourceText) text = sources.loadResourceText(resourcePath);
  if (!text) {
    engine::logError("Chart {}: no resource \"{}\"", fileName, resourcePath);
    return false;
  }
  return take(std::move(*text), "built-in");
}

std::optional<std::string> loadChartText(std::string_view fileName, int difficulty,
                                         const ChartSources& sources) {
  std::optional<std::string> first;
  // Returning true ends the offering, so even an empty text counts as the first.
  offerChartTexts(fileName, difficulty, sources, [&first](std::string text, const char*) {
    first = std::move(text);
    return true;
  });
  return first;
}

}  // namespace game
