/*
 * Checks the chart generator's command-line parser from both sides: one argument list that sets
 * every option, and a table of lists that must be refused. Success gives the options and the
 * output path; failure gives an empty result plus a message in the caller's string.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tools/chartgen/lib/ChartGenCli.h"

namespace chartgen {
namespace {

TEST(ChartGenCliTest, ReadsEveryOption) {
  const std::vector<std::string_view> args = {
      "--bpm",  "150",          "--seconds", "90",          "--density", "3.5",         "--seed",
      "42",     "--difficulty", "hard",      "--max-notes", "500",       "--long-keys", "--name",
      "Song A", "--singer",     "B",         "--out",       "a.json"};
  std::string error;
  const auto command = parseChartGenArgs(args, error);
  ASSERT_TRUE(command) << error;
  const ChartGenOptions& o = command->options;
  EXPECT_DOUBLE_EQ(o.bpm, 150.0);
  EXPECT_DOUBLE_EQ(o.seconds, 90.0);
  EXPECT_DOUBLE_EQ(o.density, 3.5);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.difficulty, game::kChartDifficultyHard);
  EXPECT_EQ(o.maxNotes, 500);
  // --long-keys takes no value, so the parser must read --name right after it as the next option.
  EXPECT_FALSE(o.shortKeys);
  EXPECT_EQ(o.songName, "Song A");
  EXPECT_EQ(o.singer, "B");
  EXPECT_EQ(command->outPath, "a.json");
}

TEST(ChartGenCliTest, RefusesBadInput) {
  // "nan" converts to a number but fails every ordering comparison, so a plain `<= 0` test would
  // let it through.
  const std::vector<std::vector<std::string_view>> cases = {
      {"--bpm"},        {"--bpm", "fast"},        {"--bpm", "0"},
      {"--bpm", "nan"}, {"--density", "-1"},      {"--seconds", "1e9"},
      {"--seed", "-3"}, {"--difficulty", "Hard"}, {"--max-notes", "-1"},
      {"--loud", "1"},
  };
  for (const auto& args : cases) {
    std::string error;
    EXPECT_FALSE(parseChartGenArgs(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

}  // namespace
}  // namespace chartgen
