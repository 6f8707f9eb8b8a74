/*
 * Generates chart text from options, reads it back with LevelChart and checks the outcome, so
 * generator and parser are tested as a pair. shapeOf reduces a parsed chart to counts and flags.
 * Two tests compare outputs instead: the key style must change the text but not the chart, and the
 * seed must change the text.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "src/song/chart/LevelChart.h"
#include "tools/chartgen/lib/ChartGenerator.h"

namespace chartgen {
namespace {

struct ChartShape {
  std::size_t groups = 0;
  std::size_t longNotes = 0;
  std::size_t playerGroups = 0;
  std::size_t opponentGroups = 0;
  std::set<float> speeds;
  bool ordered = true;
  bool groupsMatchTheirNote = true;
};

// Walks segments, rows and groups once, in chart order. `last` carries over between segments, so a
// segment whose first row is earlier than the previous segment's last row also clears `ordered`;
// equal times pass. A row must hold at least one group, since front() is read without a test.
ChartShape shapeOf(const game::LevelChart& chart) {
  ChartShape shape;
  float last = -1.0f;
  for (const auto& segment : chart.segments) {
    shape.speeds.insert(segment.speed);
    for (const auto& row : segment.notes) {
      if (row.front().startTime < last) shape.ordered = false;
      last = row.front().startTime;
      for (const auto& group : row) {
        ++shape.groups;
        if (group.length > 0.0f) ++shape.longNotes;
        ++(group.mustHitSection ? shape.playerGroups : shape.opponentGroups);
        // The size test comes first, so notes[0] is not read from an empty group.
        if (group.notes.size() != 1 || group.notes[0].noteId != group.noteId ||
            group.notes[0].startTime != group.startTime || group.noteId < 0 || group.noteId > 3) {
          shape.groupsMatchTheirNote = false;
        }
      }
    }
  }
  return shape;
}

TEST(ChartGeneratorTest, GeneratedChartsReadBackCleanly) {
  for (const int difficulty :
       {game::kChartDifficultyEasy, game::kChartDifficultyNormal, game::kChartDifficultyHard}) {
    ChartGenOptions options;
    options.difficulty = difficulty;
    options.seconds = 60;
    options.density = 2.0;
    engine::LogCapture log;
    const game::LevelChart chart = game::LevelChart::parse(generateChartText(options), "gen");
    // The streamed text is evaluated only when the expectation fails, so front() is reached only
    // with at least one line in the log.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();

    const ChartShape shape = shapeOf(chart);
    EXPECT_EQ(static_cast<std::size_t>(chart.noteCount), shape.groups) << difficulty;
    // 60 seconds at 2 notes a second ask for 120 groups. The density is a target rather than an
    // exact count, so anything from 90 to 150 passes.
    EXPECT_NEAR(static_cast<double>(shape.groups), 120.0, 30.0) << difficulty;
    EXPECT_GT(shape.longNotes, 0u) << difficulty;
    EXPECT_GT(shape.playerGroups, 0u) << difficulty;
    EXPECT_GT(shape.opponentGroups, 0u) << difficulty;
    EXPECT_GE(chart.segments.size(), 4u) << difficulty;
    EXPECT_GE(shape.speeds.size(), 2u) << difficulty;
    EXPECT_TRUE(shape.ordered) << difficulty;
    EXPECT_TRUE(shape.groupsMatchTheirNote) << difficulty;
    EXPECT_EQ(chart.chartBpm, 120);
    EXPECT_EQ(chart.chartSongName, "Generated");
  }
}

TEST(ChartGeneratorTest, ShortAndLongKeysGiveTheSameChart) {
  ChartGenOptions options;
  const std::string shortText = generateChartText(options);
  options.shortKeys = false;
  const std::string longText = generateChartText(options);
  EXPECT_LT(shortText.size(), longText.size());
  EXPECT_EQ(longText.find("\"b1\""), std::string::npos);

  const game::LevelChart a = game::LevelChart::parse(shortText);
  const game::LevelChart b = game::LevelChart::parse(longText);
  // The size checks are ASSERTs because the loops below index both charts with the bounds of the
  // first.
  ASSERT_EQ(a.segments.size(), b.segments.size());
  EXPECT_EQ(a.noteCount, b.noteCount);
  EXPECT_EQ(a.chartSinger, b.chartSinger);
  for (std::size_t s = 0; s < a.segments.size(); ++s) {
    ASSERT_EQ(a.segments[s].notes.size(), b.segments[s].notes.size());
    EXPECT_EQ(a.segments[s].startTime, b.segments[s].startTime);
    for (std::size_t r = 0; r < a.segments[s].notes.size(); ++r) {
      const auto& ra = a.segments[s].notes[r];
      const auto& rb = b.segments[s].notes[r];
      ASSERT_EQ(ra.size(), rb.size());
      for (std::size_t g = 0; g < ra.size(); ++g) {
        EXPECT_EQ(ra[g].startTime, rb[g].startTime);
        EXPECT_EQ(ra[g].length, rb[g].length);
        EXPECT_EQ(ra[g].noteId, rb[g].noteId);
        EXPECT_EQ(ra[g].mustHitSection, rb[g].mustHitSection);
      }
    }
  }
}

TEST(ChartGeneratorTest, SeedDecidesTheChart) {
  ChartGenOptions options;
  const std::string first = generateChartText(options);
  // Equal options must give equal text, so the generator may draw on nothing outside them, such as
  // the clock or random state left by an earlier call.
  EXPECT_EQ(generateChartText(options), first);
  options.seed = 8;
  EXPECT_NE(generateChartText(options), first);
}

TEST(ChartGeneratorTest, MaxNotesCapsTheCountExactly) {
  ChartGenOptions options;
  options.difficulty = game::kChartDifficultyHard;
  options.bpm = 150;
  options.seconds = 3000;
  options.density = 8;
  // 3000 seconds at 8 notes a second ask for about 24000 notes, so the cap of 20000 is what limits
  // this chart.
  options.maxNotes = 20000;
  const game::LevelChart chart = game::LevelChart::parse(generateChartText(options));
  EXPECT_EQ(chart.noteCount, 20000);
  EXPECT_EQ(shapeOf(chart).groups, 20000u);
}

}  // namespace
}  // namespace chartgen
