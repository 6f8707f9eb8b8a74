/*
 * Tests the song unlock setup that GameStatic runs when it is created as a component. The fixture
 * opens the stores, lays out five songs in run order and names tutorial as the default unlock; a
 * test then writes a starting state, calls makeHub and compares the unlocked ids. The setup stores
 * version 16, and a store already at that version is left as it is.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "src/data/DataHooks.h"
#include "src/data/GameStatic.h"
#include "src/data/PlayCounter.h"
#include "tests/data/support/DataFixture.h"

namespace game {
namespace {

using testing::TempDir;

class SongStatusSetup : public ::testing::Test {
 protected:
  SongStatusSetup() {
    GameConfig::resetToDefaults();
    testing::openStores(world, folder);
    // Run order: tutorial, a, b, c, d (weeks 0 and 1).
    catalogue = std::make_shared<SongData>();
    for (auto [id, week] : std::vector<std::pair<std::string, int>>{
             {"tutorial", 0}, {"a", 0}, {"b", 1}, {"c", 1}, {"d", 1}})
      catalogue->listSong.push_back(testing::makeSong(id, week));
    testing::makeLevelController(world, catalogue);
    world.system<DataHooks>().defaultUnlockSongIds = {"tutorial"};  // as the content lists it
  }
  engine::Preferences& prefs() { return world.system<PrefsSystem>().store(); }
  GameStatic* makeHub(bool withCatalogue = true) {
    world.beginBuild();
    auto* hub = world.createObject("Hub")->addComponent<GameStatic>();
    // Assigned before endBuild, since the creation hook that runs the setup needs the field filled
    // in.
    if (withCatalogue) hub->songData = catalogue;
    world.endBuild();
    return hub;
  }
  std::vector<std::string> unlocked() {
    std::vector<std::string> ids;
    for (const auto& song : GameStatic::getListSongUnLocked()) ids.push_back(song->id);
    return ids;
  }

  TempDir folder;
  engine::World world;
  std::shared_ptr<SongData> catalogue;
};

TEST_F(SongStatusSetup, FreshInstallUnlocksTheFirstPlaySongOnlyAndRunsOnce) {
  makeHub();
  EXPECT_EQ(unlocked(), std::vector<std::string>{"tutorial"});
  EXPECT_EQ(prefs().getInt("setup_song_data_version"), 16);
  EXPECT_EQ(GameStatic::ins.get(), world.findObjectOfType<GameStatic>());

  // Locks the song by hand: if the second hub ran the setup again, tutorial would be open once
  // more.
  GameStatic::setSongStatus("tutorial", 0);
  makeHub();
  EXPECT_TRUE(unlocked().empty()) << "a second start must skip the setup";
}

TEST_F(SongStatusSetup, StartingStates) {
  struct Case {
    const char* name;
    std::function<void(engine::Preferences&)> before;
    std::vector<std::string> expected;
  };
  // The default unlocks tutorial in each row, so the count is already 1 when d is judged, and a
  // count of 1 asks for 3 ads: 3 open it, 2 do not. In the star row, 3 stars on a open b, the next
  // song in run order.
  const std::vector<Case> cases{
      {"old version reruns and keeps unlocks",
       [](auto& p) {
         p.setInt("setup_song_data_version", 15);
         p.setInt("unlock_song_c", 1);
       },
       {"tutorial", "c"}},
      {"previous song with 3 stars",
       [](auto& p) { p.setInt("high_score_star_a", 3); },
       {"tutorial", "a", "b"}},
      {"3 ads at a count of 1 or more",
       [](auto& p) { p.setInt("ads_song_d", 3); },
       {"tutorial", "d"}},
      {"2 ads are not enough past the first unlock",
       [](auto& p) { p.setInt("ads_song_d", 2); },
       {"tutorial"}},
  };
  for (const auto& c : cases) {
    // Removes the stored version too; without that, the setup would be skipped from the second row
    // on.
    prefs().deleteAll();
    c.before(prefs());
    makeHub();
    EXPECT_EQ(unlocked(), c.expected) << c.name;
  }
}

TEST_F(SongStatusSetup, OneAdIsEnoughBeforeAnyUnlock) {
  // No song has this id, so nothing opens by default and the count is still 0 at b, where one ad
  // is enough. It also shows that the whole id has to match, not just its beginning.
  world.system<DataHooks>().defaultUnlockSongIds = {"TUTORIAL-other"};
  prefs().setInt("ads_song_b", 1);
  makeHub();
  EXPECT_EQ(unlocked(), std::vector<std::string>{"b"});
}

TEST_F(SongStatusSetup, DefaultIdIsMatchedIgnoringCase) {
  world.system<DataHooks>().defaultUnlockSongIds = {"TUTORIAL"};
  makeHub();
  EXPECT_EQ(unlocked(), std::vector<std::string>{"tutorial"});
}

TEST_F(SongStatusSetup, MissingCatalogueIsLoggedAndTheVersionStillWritten) {
  engine::LogCapture log;
  makeHub(false);
  EXPECT_TRUE(log.contains("Song Data is null"));
  // The version is stored even though there were no songs to set up, so a later hub on this store
  // skips the setup.
  EXPECT_EQ(prefs().getInt("setup_song_data_version"), 16);
  EXPECT_TRUE(unlocked().empty());
}

TEST_F(SongStatusSetup, HubCountsAGameAtItsFirstFrame) {
  makeHub();
  EXPECT_EQ(PlayCounter::GetGamesPlayed(), 0);
  // Creating the hub leaves the counter at 0; only its first frame raises it.
  world.step(1.0 / 60);
  EXPECT_EQ(PlayCounter::GetGamesPlayed(), 1);
}

TEST(SongStatusSetupOrder, WithoutARunTheSetupWaitsForALaterHub) {
  TempDir folder;
  engine::World world;
  testing::openStores(world, folder);
  engine::LogCapture log;
  world.createObject("Hub")->addComponent<GameStatic>();
  // Still 0, so the setup has not marked itself as done and a later hub can run it.
  EXPECT_EQ(world.system<PrefsSystem>().store().getInt("setup_song_data_version"), 0);
  EXPECT_EQ(log.count("needs the current run"), 1u);
}

}  // namespace
}  // namespace game
