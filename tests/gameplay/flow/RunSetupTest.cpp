#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/RunSetup.h"
#include "engine/core/Log.h"
#include "tests/gameplay/flow/FlowTestWorld.h"

namespace game {
namespace {

using testing::FlowWorld;

// The command line's run options, over the game's own catalogue.
struct RunCase {
  const char* name;
  std::vector<std::string> args;
  GameMode mode;
  DifficultMode difficulty;
  const char* song;
  const char* logged;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class RunSetupTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunSetupTest, StartsTheRunThePlaySceneWillPlay) {
  const RunCase& p = GetParam();
  engine::LogCapture log;
  FlowWorld flow;
  app::Options options;
  std::string error;
  ASSERT_TRUE(app::parseOptions(p.args, options, error)) << error;
  ASSERT_TRUE(app::wantsRun(options, options.scene.empty() ? "Sample" : options.scene));
  app::startRun(flow.world(), options);
  LevelController* run = LevelController::ins.get();
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->gameMode, p.mode);
  EXPECT_EQ(run->gameDifficultMode, p.difficulty);
  ASSERT_TRUE(run->GetCurrentSong());
  EXPECT_EQ(run->GetCurrentSong()->id, p.song);
  EXPECT_EQ(run->currentWeek, run->GetCurrentSong()->week);
  EXPECT_EQ(run->currentScore, 0);
  if (*p.logged) {
    EXPECT_TRUE(log.contains(p.logged));
  }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, RunSetupTest,
    ::testing::Values(RunCase{"PlaySceneAlone",
                              {"--scene", "Game"},
                              GameMode::StoryMode,
                              DifficultMode::normal,
                              "tutorial",
                              ""},
                      RunCase{"FreePlaySong",
                              {"--mode", "free", "--song", "pho-dem", "--difficulty", "hard"},
                              GameMode::FreePlay,
                              DifficultMode::hard,
                              "pho-dem",
                              ""},
                      RunCase{"StorySongOfLaterWeek",
                              {"--mode", "story", "--song", "mua-ngau-hung"},
                              GameMode::StoryMode,
                              DifficultMode::normal,
                              "mua-ngau-hung",
                              ""},
                      RunCase{"Event",
                              {"--mode", "event", "--difficulty", "easy"},
                              GameMode::EventMode,
                              DifficultMode::easy,
                              "den-long",
                              ""},
                      RunCase{"UnknownSong",
                              {"--mode", "free", "--song", "no-such-song"},
                              GameMode::FreePlay,
                              DifficultMode::normal,
                              "tutorial",
                              "Song 'no-such-song' is not in the song list"},
                      RunCase{"UnknownEvent",
                              {"--mode", "event", "--event", "NoSuchEvent"},
                              GameMode::StoryMode,
                              DifficultMode::normal,
                              "tutorial",
                              "Event catalogue events/NoSuchEvent is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunOptions, RefuseValuesOutsideTheirLists) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--mode", "arcade"}, {"--difficulty", "insane"}, {"--song"}, {"--mode"}}) {
    app::Options options;
    std::string error;
    EXPECT_FALSE(app::parseOptions(args, options, error)) << args.front();
    EXPECT_NE(error.find(args.front()), std::string::npos) << error;
  }
}

TEST(RunOptions, AMenuSceneWithoutRunOptionsStartsNoRun) {
  app::Options options;
  EXPECT_FALSE(app::wantsRun(options, "Sample"));
  options.difficulty = "hard";
  EXPECT_TRUE(app::wantsRun(options, "Sample"));
}

}  // namespace
}  // namespace game
