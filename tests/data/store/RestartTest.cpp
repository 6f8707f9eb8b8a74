/*
 * Plays a short story run, then opens a new session on the same folder and checks that the stored
 * progress is still there. One test ends the first session within the process, the other plays it
 * in a forked child, so that nothing can pass over in memory.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "src/data/DataHooks.h"
#include "src/data/GameStatic.h"
#include "src/data/PlayCounter.h"
#include "tests/data/support/DataFixture.h"

namespace game {
namespace {

using testing::TempDir;

// One app session: the run controller and a hub over the same catalogue and store file.
struct Session {
  explicit Session(const TempDir& folder) {
    testing::openStores(world, folder);
    world.system<DataHooks>().defaultUnlockSongIds = {"w0s0"};
    level = testing::makeLevelController(world, testing::makeCatalogue({2, 2}));
    world.beginBuild();
    // Created after the controller, because the hub's song setup needs a current run.
    world.createObject("Hub")->addComponent<GameStatic>()->songData = level->songData;
    world.endBuild();
    world.step(1.0 / 60);
  }
  engine::World world;
  LevelController* level = nullptr;
};

void playFirstWeek(Session& session) {
  LevelController& level = *session.level;
  level.currentWeek = 0;
  level.StartGame(GameMode::StoryMode, "", false);
  level.AddScore(100);
  auto next = level.NextSong();
  ASSERT_TRUE(next);
  level.AddScore(50);
  // The two scores, 100 and 50, add up to the 150 expected for the week and for story mode.
  if (level.CanUnlockSong()) GameStatic::setSongStatus(next->id, 1);
  next = level.NextSong();  // into week 1: unlocks it
  ASSERT_TRUE(next);
  Song(next->id, "", "", "", false, false, true, true).UnlockSwapCharacter();
}

void expectProgress() {
  EXPECT_TRUE(GameStatic::isSongUnlock("w0s0"));
  EXPECT_TRUE(GameStatic::isSongUnlock("w0s1"));
  EXPECT_FALSE(GameStatic::isSongUnlock("w1s0"));
  EXPECT_EQ(GameStatic::getHighScore("w0s0"), 100);
  EXPECT_EQ(GameStatic::getHighScore("mode-story"), 150);
  EXPECT_EQ(GameStatic::getHighScore("week-0"), 150);
  EXPECT_EQ(Prefs::getInt("current-week-unlock"), 1);
  EXPECT_EQ(Prefs::getInt("IsUnlockChar2w1s0"), 1);
  EXPECT_EQ(Prefs::getInt("setup_song_data_version"), 16);
}

TEST(Restart, ProgressSurvivesANewWorldOnTheSameStore) {
  TempDir folder;
  {
    // Ends with this block, so the first world is gone before the second opens the same file.
    Session first(folder);
    playFirstWeek(first);
  }
  Session second(folder);
  expectProgress();
  // Each session counts one game in its first frame, so two sessions give 2.
  EXPECT_EQ(PlayCounter::GetGamesPlayed(), 2);
}

TEST(Restart, ProgressSurvivesASecondProcess) {
  TempDir folder;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    {
      Session first(folder);
      playFirstWeek(first);
    }
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Failures recorded in the child stay in its memory; its exit status brings them to the parent.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  Session second(folder);
  expectProgress();
}

}  // namespace
}  // namespace game
