#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/song/chart/ChartSources.h"
#include "src/song/chart/LevelChart.h"

namespace game {
namespace {

std::string chartWithBpm(int bpm) { return R"({"bpm": )" + std::to_string(bpm) + "}"; }

// Stage charts, a data folder and built-in resources held in memory; records what was asked.
class ChartSourcesTest : public ::testing::Test {
 protected:
  ChartSources sources() {
    ChartSources s;
    s.stageCharts = stage;
    s.dataFileExists = [this](const std::string& path) {
      asked.push_back("exists " + path);
      return dataFolder.contains(path);
    };
    s.loadDataText = [this](const std::string& path) {
      asked.push_back("load " + path);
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
  std::vector<std::string> asked;
};

TEST_F(ChartSourcesTest, StageBeatsDataFolderBeatsBuiltIn) {
  resources["Level/song7-hard"] = chartWithBpm(1);
  EXPECT_EQ(LevelChart("song7", "song7-hard", sources(), kChartDifficultyHard).chartBpm, 1);
  EXPECT_EQ(asked,
            (std::vector<std::string>{"exists /song7-hard.json", "resource Level/song7-hard"}));

  dataFolder["/song7-hard.json"] = chartWithBpm(2);
  EXPECT_EQ(LevelChart("song7", "song7-hard", sources(), kChartDifficultyHard).chartBpm, 2);

  stage = {chartWithBpm(10), chartWithBpm(11), chartWithBpm(12)};
  asked.clear();
  engine::LogCapture log;
  const LevelChart chart("song7", "song7-hard", sources(), kChartDifficultyHard);
  EXPECT_EQ(chart.chartBpm, 12);
  EXPECT_EQ(chart.mapId, "song7");
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(log.contains("Load file name song7-hard"));
}

TEST_F(ChartSourcesTest, StageWithTooFewChartsFailsWithoutFallingBack) {
  stage = {chartWithBpm(10)};
  dataFolder["/song7.json"] = chartWithBpm(2);
  resources["Level/song7"] = chartWithBpm(1);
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
  {
    dataFolder["/torn.json"] = "";  // what the data folder gives for a file it cannot read
    resources["Level/torn"] = chartWithBpm(1);
    engine::LogCapture log;
    const LevelChart chart("torn", "torn", sources(), kChartDifficultyNormal);
    EXPECT_EQ(chart.chartBpm, 0);
    EXPECT_TRUE(log.contains("Chart torn: not a readable document"));
  }
}

TEST_F(ChartSourcesTest, UnwiredSourcesReadAsMissing) {
  engine::LogCapture log;
  EXPECT_FALSE(loadChartText("song", kChartDifficultyNormal, ChartSources{}).has_value());
  EXPECT_TRUE(log.contains("Chart song: no resource \"Level/song\""));
}

TEST(ChartFileNameTest, EasyAndHardAreSuffixedNormalIsNot) {
  EXPECT_EQ(chartFileName("song7", kChartDifficultyEasy), "song7-easy");
  EXPECT_EQ(chartFileName("song7", kChartDifficultyNormal), "song7");
  EXPECT_EQ(chartFileName("song7", kChartDifficultyHard), "song7-hard");
}

}  // namespace
}  // namespace game
