#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

// Difficulty indices as the current run counts them (easy, normal, hard).
inline constexpr int kChartDifficultyEasy = 0;
inline constexpr int kChartDifficultyNormal = 1;
inline constexpr int kChartDifficultyHard = 2;

// The places a chart text can come from, wired by whoever sets a song up.
struct ChartSources {
  // The stage's chart texts by difficulty index; empty without a stage or when it has none.
  std::span<const std::string> stageCharts;
  // The persistent data folder, by a path such as "/song7.json". An unreadable file is "".
  std::function<bool(const std::string& path)> dataFileExists;
  std::function<std::string(const std::string& path)> loadDataText;
  // The built-in text resources, by a path such as "Level/song7"; nothing when missing.
  std::function<std::optional<std::string>(const std::string& path)> loadResourceText;
};

// The chart name of a song for a difficulty: base, base + "-easy" or base + "-hard".
// `songFileName` is the song's file id, or its id when the file id is empty.
std::string chartFileName(std::string_view songFileName, int difficulty);

// Offers the chart text of each source that applies to `take`, in order of preference, until
// it takes one (returns true): the stage's chart at the difficulty index alone when the stage
// has charts (none, logged, when it has none for that difficulty); otherwise the data folder's
// "/" + fileName + ".json" when it exists, then "Level/" + fileName (a missing resource is
// logged). `source` names the place for log lines. True once a text was taken.
bool offerChartTexts(std::string_view fileName, int difficulty, const ChartSources& sources,
                     const std::function<bool(std::string text, const char* source)>& take);

// The first text offered; nothing when there is none.
std::optional<std::string> loadChartText(std::string_view fileName, int difficulty,
                                         const ChartSources& sources);

}  // namespace game
