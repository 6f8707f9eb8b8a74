/*
 * Checks when writes through the game's data classes reach the preferences file. Table-driven
 * cases open a fresh store, run one writer and read its key back over a separate connection: first
 * for writers that commit by themselves, then for those that wait for a save, a pause or a quit.
 * The last test forks a child that keeps writing, kills it and reopens the store in the parent,
 * with a pipe telling the parent which rounds the child had finished.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "engine/assets/Preferences.h"
#include "src/data/EventData.h"
#include "src/data/GameStatic.h"
#include "src/data/PlayCounter.h"
#include "tests/data/support/DataFixture.h"

namespace game {
namespace {

using testing::TempDir;

// A second connection sees only what the game's store has committed.
int committedInt(const TempDir& folder, const std::string& key) {
  // Opened anew on each call, so the answer does not come through the store under test. A missing
  // key gives -1, a value none of the writers here stores.
  engine::Preferences reader(folder.prefsFile());
  return reader.getInt(key, -1);
}

TEST(Flushing, ProgressWritersCommitAtOnce) {
  struct Case {
    const char* name;
    std::function<void()> write;
    std::string key;
    int value;
  };
  // Each row gets its own empty folder, so the expected value is that of a first write: the
  // counters go from 0 to 1, and 3 coins added to none give 3.
  const std::vector<Case> cases{
      {"song status", [] { GameStatic::setSongStatus("a", 1); }, "unlock_song_a", 1},
      {"ads", [] { GameStatic::setNumberAdsOfSong("a", 2); }, "ads_song_a", 2},
      {"high score", [] { GameStatic::saveHighScore("a", 7); }, "high_score_a", 7},
      {"stars", [] { GameStatic::saveHighScoreStar("a", 2); }, "high_score_star_a", 2},
      {"favourite", [] { GameStatic::setFavoriteSong("a", 1); }, "favorite_song_a", 1},
      {"unlock count", [] { GameStatic::countTotalNumberSongUnlock(); }, "total_number_song_unlock",
       1},
      {"games played", [] { PlayCounter::IncrementGamesPlayed(); }, "number_time_play_game", 1},
      {"songs played", [] { PlayCounter::SetSongsPlayed(4); }, "number_time_play_song", 4},
      {"idle coins", [] { GameStatic::addPlayerCoin(3); }, "player_coin", 3},
  };
  for (const auto& c : cases) {
    TempDir folder;
    engine::World world;
    testing::openStores(world, folder);
    c.write();
    // The world is still alive here, so a commit made only when it is destroyed would come too
    // late for this check.
    EXPECT_EQ(committedInt(folder, c.key), c.value) << c.name;
  }
}

TEST(Flushing, OtherWritersWaitForTheNextSave) {
  struct Case {
    const char* name;
    std::function<void()> write;
    std::string key;
  };
  const std::vector<Case> cases{
      {"second side",
       [] { Song("s", "", "n", "x", false, false, true, true).UnlockSwapCharacter(); },
       "IsUnlockChar2s"},
      {"event reward",
       [] {
         EventData event;
         event.eventId = "ev";
         event.ReceiveReward(EventReward{});
       },
       "ev_reward_0"},
      {"unlock week command", [] { LevelController::UnlockWeek(4); }, "current-week-unlock"},
      {"extra song flag", [] { GameStatic::addSongExtra("x"); }, "recent_add_new_songs"},
  };
  for (const auto& c : cases) {
    TempDir folder;
    engine::World world;
    testing::openStores(world, folder);
    testing::makeLevelController(world, testing::makeCatalogue({1}));
    c.write();
    // -1 is the reader's default for a missing key, so a row fails here as soon as its writer
    // commits on its own.
    EXPECT_EQ(committedInt(folder, c.key), -1) << c.name;
    world.system<PrefsSystem>().store().save();
    // The rows store different values, so only a positive number is asked for, which also rules
    // out the -1 of a missing key.
    EXPECT_GT(committedInt(folder, c.key), 0) << c.name;
  }
}

TEST(Flushing, PauseAndQuitSavePendingWrites) {
  TempDir folder;
  engine::World world;
  testing::openStores(world, folder);
  Song("p", "", "n", "x", false, false, true, true).UnlockSwapCharacter();
  world.setApplicationPaused(true);
  EXPECT_EQ(committedInt(folder, "IsUnlockChar2p"), 1);
  // A second id, so that the check after the quit cannot be met by what the pause already saved.
  Song("q", "", "n", "x", false, false, true, true).UnlockSwapCharacter();
  world.quitting.raise();
  EXPECT_EQ(committedInt(folder, "IsUnlockChar2q"), 1);
}

// The child writes progress round after round through the flushing writers and reports each
// round once its writes returned; it is killed at a random moment.
[[noreturn]] void writeProgress(const TempDir& folder, int reportFd) {
  engine::World world;
  testing::openStores(world, folder);
  // Numbering goes on from the stored counter: with 12 games counted, the next child starts at
  // round 13. A round cut off before its count was stored is written again with the same values.
  for (int round = PlayCounter::GetGamesPlayed() + 1;; ++round) {
    const std::string id = "song" + std::to_string(round);
    GameStatic::setSongStatus(id, 1);
    GameStatic::setNumberAdsOfSong(id, round);
    GameStatic::saveHighScore(id, round * 10);
    GameStatic::setLastSongsUnlock(id);
    // Counted last, so a stored count of n means that the song entries of round n were written
    // before it.
    PlayCounter::IncrementGamesPlayed();
    if (::write(reportFd, &round, sizeof round) != sizeof round) ::_exit(3);
  }
}

TEST(Flushing, FlushedProgressSurvivesSigkill) {
  TempDir folder;
  std::mt19937 random(std::random_device{}());
  // Kept across attempts, so the checks also cover rounds written by earlier children.
  int reported = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // The world further down ends with each pass of the loop, so the child does not inherit an
    // open store from the parent.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      // Does not return, so the child cannot run on into the parent's half of the loop.
      writeProgress(folder, fds[1]);
    }
    ::close(fds[1]);
    // Kill only once a round is through: a loaded machine may start the child slowly.
    int round = 0;
    // Waits for the first report. If the child dies before it, the read returns 0, because the
    // parent has closed its own write end, and the test fails below instead of hanging.
    if (::read(fds[0], &round, sizeof round) == sizeof round) reported = round;
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(30, 250)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself, status " << status;
    while (::read(fds[0], &round, sizeof round) == sizeof round) reported = round;
    ::close(fds[0]);

    // Opened after waitpid, when the child can no longer hold the file, and after the pipe was
    // read to its end, so reported is the last round announced.
    engine::World world;
    testing::openStores(world, folder);
    ASSERT_GT(reported, 0);
    // The last round may have been cut after its report; every reported round is whole.
    EXPECT_GE(PlayCounter::GetGamesPlayed(), reported);
    // For round 12 this means that song12 is unlocked, with 12 ads and a high score of 120.
    for (int r = 1; r <= reported; ++r) {
      const std::string id = "song" + std::to_string(r);
      ASSERT_TRUE(GameStatic::isSongUnlock(id)) << id;
      ASSERT_EQ(GameStatic::getNumberAdsOfSong(id), r) << id;
      ASSERT_EQ(GameStatic::getHighScore(id), r * 10) << id;
    }
    const auto last = GameStatic::getListLastSongsUnlock();
    ASSERT_FALSE(last.empty());
    EXPECT_LE(last.size(), 2u);
  }
}

}  // namespace
}  // namespace game
