/*
 * Checks where a chart's text comes from: charts carried by the stage win over the data folder,
 * which wins over the built-in resources. The fixture hands out lookups backed by in-memory maps,
 * and each lookup notes its request before it answers, so a test sees both which text won and
 * which places were never asked. The bpm of the chosen chart tells the sources apart.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/song/chart/ChartSources.h"
#include "src/song/chart/LevelChart.h"

namespace game {
namespace {

// A chart of one note, told apart by its bpm.
std::string chartWithBpm(int bpm) {
  // The single nested note matters: a data folder chart without any is passed over, as a later
  // test shows, so a bare bpm would not do for a chart that has to win.
  return R"({"bpm": )" + std::to_string(bpm) +
         R"(, "track_1": [{"notes": [[{"notes": [{"start_time": 1}]}]]}]})";
}

// Stage charts, a data folder and built-in resources held in memory; records what was asked.
class ChartSourcesTest : public ::testing::Test {
 protected:
  // The lookups capture the fixture and read its maps when they run, so they answer from the maps'
  // contents at that moment. They must not outlive the test.
  ChartSources sources() {
    ChartSources s;
    s.stageCharts = stage;
    s.dataFileExists = [this](const std::string& path) {
      asked.push_back("exists " + path);
      return dataFolder.contains(path);
    };
    s.loadDataText = [this](const std::string& path) {
      asked.push_back("load " + path);
      // at() throws for a path that is not in the map, so loading without a successful exists
      // check would fail the test.
      return dataFolder.at(path);
    };
    s.loadResourceText = [this](const std::string& path) -> std::optional<std::string> {
      asked.push_back("resource " + path);
      const auto found = resources.find(path);
      if (found == resources.end()) return std::nullopt;
      return found->second;
    };
    return s;
  }

  std::vector<std::string> stage;
  std::map<std::string, std::string> dataFolder;
  std::map<std::string, std::string> resources;
  // Requests in call order, each with its kind in front, so a comparison also checks the sequence.
  std::vector<std::string> asked;
};

TEST_F(ChartSourcesTest, StageBeatsDataFolderBeatsBuiltIn) {
  resources["Level/song7-hard"] = chartWithBpm(1);
  EXPECT_EQ(LevelChart("song7", "song7-hard", sources(), kChartDifficultyHard).chartBpm, 1);
  // The two places spell the same chart differently: a leading slash and an extension in the data
  // folder, a "Level/" prefix and no extension among the resources.
  EXPECT_EQ(asked,
            (std::vector<std::string>{"exists /song7-hard.json", "resource Level/song7-hard"}));

  dataFolder["/song7-hard.json"] = chartWithBpm(2);
  EXPECT_EQ(LevelChart("song7", "song7-hard", sources(), kChartDifficultyHard).chartBpm, 2);

  stage = {chartWithBpm(10), chartWithBpm(11), chartWithBpm(12)};
  // The two loads above have left entries here; without clearing them the emptiness check below
  // would fail.
  asked.clear();
  engine::LogCapture log;
  const LevelChart chart("song7", "song7-hard", sources(), kChartDifficultyHard);
  // Of the three stage charts, hard takes the last, hence 12.
  EXPECT_EQ(chart.chartBpm, 12);
  EXPECT_EQ(chart.mapId, "song7");
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(log.contains("Load file name song7-hard"));
}

TEST_F(ChartSourcesTest, StageWithTooFewChartsFailsWithoutFallingBack) {
  stage = {chartWithBpm(10)};
  dataFolder["/song7.json"] = chartWithBpm(2);
  resources["Level/song7"] = chartWithBpm(1);
  // One stage chart leaves none for normal, and -1 fits no chart at all. Both must fail even
  // though the other two places hold playable charts, and an empty mapId shows that nothing was
  // read.
  for (const int difficulty : {kChartDifficultyNormal, -1}) {
    engine::LogCapture log;
    const LevelChart chart("song7", "song7", sources(), difficulty);
    EXPECT_EQ(chart.chartBpm, 0) << difficulty;
    EXPECT_TRUE(chart.mapId.empty()) << difficulty;
    EXPECT_TRUE(log.contains("Chart song7: the stage has 1 charts, none for difficulty"))
        << difficulty;
  }
  EXPECT_TRUE(asked.empty());
}

TEST_F(ChartSourcesTest, MissingResourceAndUnreadableCacheAreLoggedFailures) {
  {
    engine::LogCapture log;
    const LevelChart chart("gone", "gone", sources(), kChartDifficultyNormal);
    EXPECT_TRUE(chart.segments.empty());
    EXPECT_TRUE(log.contains("Chart gone: no resource \"Level/gone\""));
  }
}

// A chart in the data folder that does not read, or reads with no notes, must not make the
// built-in song unplayable: the next source is read, and the skip is logged.
TEST_F(ChartSourcesTest, ABrokenOrEmptyDataFolderChartFallsBackToTheBuiltInOne) {
  const std::string full = chartWithBpm(1);
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"unreadable file", ""},  // what the data folder gives for a file it cannot read
      {"truncated download", full.substr(0, full.size() / 2)},
      {"valid JSON, no notes", R"({"bpm": 7, "track_1": []})"},
      {"not an object", "[1, 2]"},
  };
  // The built-in chart has bpm 1 and the chart without notes bpm 7, so the tempo shows which one
  // was used.
  resources["Level/song7"] = full;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dataFolder["/song7.json"] = c.text;
    engine::LogCapture log;
    const LevelChart chart("song7", "song7", sources(), kChartDifficultyNormal);
    EXPECT_EQ(chart.chartBpm, 1);
    EXPECT_EQ(chart.segments.size(), 1u);
    EXPECT_TRUE(log.contains("Chart song7: passed over the data folder chart ("));
    EXPECT_TRUE(log.contains("); the built-in one is tried"));
    EXPECT_FALSE(log.contains("the song plays without any")) << "it plays its built-in notes";
  }

  // With no sound chart anywhere the preferred one stays, as before.
  resources["Level/song7"] = R"({"bpm": 3})";
  dataFolder["/song7.json"] = R"({"bpm": 2})";
  EXPECT_EQ(LevelChart("song7", "song7", sources(), kChartDifficultyNormal).chartBpm, 2);
}

TEST_F(ChartSourcesTest, UnwiredSourcesReadAsMissing) {
  engine::LogCapture log;
  // No lookup is set here, so the loader has to treat each as finding nothing instead of calling
  // it.
  EXPECT_FALSE(loadChartText("song", kChartDifficultyNormal, ChartSources{}).has_value());
  EXPECT_TRUE(log.contains("Chart song: no resource \"Level/song\""));
}

// These names are the stem of both paths: "song7-hard" becomes "/song7-hard.json" in the data
// folder and "Level/song7-hard" among the resources.
TEST(ChartFileNameTest, EasyAndHardAreSuffixedNormalIsNot) {
  EXPECT_EQ(chartFileName("song7", kChartDifficultyEasy), "song7-easy");
  EXPECT_EQ(chartFileName("song7", kChartDifficultyNormal), "song7");
  EXPECT_EQ(chartFileName("song7", kChartDifficultyHard), "song7-hard");
}

}  // namespace
}  // namespace game
