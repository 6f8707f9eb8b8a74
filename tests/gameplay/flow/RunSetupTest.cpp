/*
 * Checks the way from command-line words to a run that is ready to play. parseOptions turns the
 * words into Options or an error, wantsRun tells whether they ask for a run, and startRun then
 * sets up LevelController::ins in the given world or refuses with a reason. The steps are called
 * in that order, sharing one Options and one error string. The refusals are tested at the step
 * that makes them: bad words while parsing, unplayable songs and events while starting, and the
 * reason for a single song through WhyNotPlayable.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/RunSetup.h"
#include "engine/core/Log.h"
#include "engine/runtime/Services.h"
#include "src/gameplay/flow/SongPlayable.h"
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
  // Text that the log must contain after the start; an empty string means that the log is not
  // checked.
  const char* logged;
};

// GoogleTest finds this overload by its name and uses it in failure messages; without it the
// parameter would be printed as raw bytes.
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class RunSetupTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunSetupTest, StartsTheRunThePlaySceneWillPlay) {
  const RunCase& p = GetParam();
  engine::LogCapture log;
  FlowWorld flow;
  app::Options options;
  std::string error;
  ASSERT_TRUE(app::parseOptions(p.args, options, error)) << error;
  // An empty scene option stands for the menu scene "Sample" here. The case that gives only
  // "--scene Game" shows that the play scene by itself asks for a run.
  ASSERT_TRUE(app::wantsRun(options, options.scene.empty() ? "Sample" : options.scene));
  ASSERT_TRUE(app::startRun(flow.world(), options, error)) << error;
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

// Options left out show their defaults: story mode, normal difficulty and the first song of the
// mode, which is tutorial for the story and den-long for the event. The lambda makes the case name
// part of the test name, so names must be unique and hold only letters and digits.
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
                      RunCase{"StorySongsWeekFirst",
                              {"--song", "pho-dem", "--difficulty", "easy"},
                              GameMode::StoryMode,
                              DifficultMode::easy,
                              "pho-dem",
                              ""},
                      RunCase{"EventFirstSong",
                              {"--mode", "event"},
                              GameMode::EventMode,
                              DifficultMode::normal,
                              "den-long",
                              ""},
                      RunCase{"EventSongOfLaterWeek",
                              {"--mode", "event", "--song", "mua-lan", "--difficulty", "hard"},
                              GameMode::EventMode,
                              DifficultMode::hard,
                              "mua-lan",
                              ""}),
    [](const auto& info) { return std::string(info.param.name); });

// In each list the last word is the one to be refused, so the error must quote it: "arcade" for a
// bad value, "--song" for an option whose value is missing, "extra" for a word that belongs to no
// option.
TEST(RunOptions, RefuseValuesOutsideTheirListsAndUnknownOptions) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--mode", "arcade"},
                                             {"--difficulty", "insane"},
                                             {"--song"},
                                             {"--mode"},
                                             {"--bogus"},
                                             {"--fullscreen"},
                                             {"--song=nang-som"},
                                             {"--headless", "extra"}}) {
    app::Options options;
    std::string error;
    EXPECT_FALSE(app::parseOptions(args, options, error)) << args.back();
    EXPECT_NE(error.find(args.back()), std::string::npos) << error;
  }
  app::Options options;
  std::string error;
  ASSERT_TRUE(app::parseOptions({"--help", "--bogus"}, options, error)) << "help wins";
  EXPECT_TRUE(options.help);
}

// A run that cannot be played is refused where the command line chooses it, with the reason.
TEST(RunOptions, RefuseARunThatCannotBePlayedHere) {
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  };
  for (const Case& c : {
           Case{{"--mode", "free", "--song", "no-such-song"}, "valid ids: tutorial nang-som"},
           Case{{"--mode", "event", "--event", "NoSuchEvent"}, "'NoSuchEvent' cannot be loaded"},
           Case{{"--mode", "free", "--song", "pho-dem"},
                "'pho-dem' cannot be played here: its chart has no notes"},
       }) {
    // Each case has its own world, so the blank chart mounted for one and the run set up by it
    // cannot reach the next.
    FlowWorld flow;
    // A mounted folder is searched before the built-in resources; only pho-dem's chart is blank.
    engine::Services& services = engine::Services::of(flow.world());
    const auto blank = services.files.dataFolder() / "blank";
    std::filesystem::create_directories(blank / "Level");
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before its folder is mounted.
    std::ofstream(blank / "Level" / "pho-dem.json") << "{}";
    ASSERT_TRUE(services.resources->mountFolder("blank", blank));
    app::Options options;
    std::string error;
    ASSERT_TRUE(app::parseOptions(c.args, options, error)) << error;
    EXPECT_FALSE(app::startRun(flow.world(), options, error)) << c.args.back();
    // Only a part of the message is compared; for an unknown song that is the start of the list of
    // valid ids.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

// Where a song is chosen, the reason it cannot be played: a built-in song needs its stage; a
// week pack's song brings its own.
TEST(RunOptions, ASongWithoutItsStageCannotBePlayed) {
  struct Case {
    const char* id;
    bool builtIn;
    const char* reason;
  };
  FlowWorld flow;
  // An empty reason means that the song can be played. The two "no-such-stage" cases differ only
  // in the built-in flag, which shows that the missing stage counts for built-in songs alone.
  for (const Case& c : {Case{"nang-som", true, ""}, Case{"den-long", true, ""},
                        Case{"no-such-stage", true, "it has no stage (maps/no-such-stage)"},
                        Case{"no-such-stage", false, ""},
                        Case{"../nang-som", true, "its id is not a plain name"}}) {
    Song song;
    song.id = c.id;
    song.isIncludeInBuild = c.builtIn;
    EXPECT_EQ(WhyNotPlayable(flow.world(), song), c.reason) << c.id;
  }
}

// One run option is enough: the menu scene starts no run with default options, but does as soon as
// a difficulty is given.
TEST(RunOptions, AMenuSceneWithoutRunOptionsStartsNoRun) {
  app::Options options;
  EXPECT_FALSE(app::wantsRun(options, "Sample"));
  options.difficulty = "hard";
  EXPECT_TRUE(app::wantsRun(options, "Sample"));
}

}  // namespace
}  // namespace game
