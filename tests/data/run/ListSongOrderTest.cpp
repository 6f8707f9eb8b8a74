/*
 * Checks the song list that LevelController builds from a catalogue and GameConfig::weekSortOrder.
 * Each decimal digit names an authored week, counted from one; weeks no digit names follow, and
 * the list's weeks are renumbered from zero. Tests set the configuration, build a controller on
 * the fixture's world and read listSong or the week figures derived from it. A changed order shows
 * after UpdateListSong or a remote configuration load.
 */
#include <gtest/gtest.h>

#include "src/data/DataHooks.h"
#include "tests/data/support/DataFixture.h"

namespace game {
namespace {

using testing::TempDir;

struct Listed {
  std::string id;
  int week;
  bool operator==(const Listed&) const = default;
};

// The week read here is the renumbered one, which can differ from the authored week in the
// catalogue.
std::vector<Listed> listed(const LevelController& level) {
  std::vector<Listed> out;
  for (const auto& song : level.listSong) out.push_back({song->id, song->week});
  return out;
}

class ListSongOrder : public ::testing::Test {
 protected:
  ListSongOrder() { testing::openStores(world, folder); }
  // GameConfig is static, so an order or week limit set by one test would otherwise reach the
  // next.
  ~ListSongOrder() override { GameConfig::resetToDefaults(); }
  TempDir folder;
  engine::Event<> remoteLoaded;  // outlives the world, as the remote configuration does
  engine::World world;
};

TEST_F(ListSongOrder, OrdersWeeksByTheConfiguredDigitsAndRenumbers) {
  // One song per authored week 0..2, plus a song of week 10 that no digit names.
  auto catalogue = testing::makeCatalogue({1, 1, 1});
  // Put first in the catalogue, so coming last in the list must be the work of the sorting.
  catalogue->listSong.insert(catalogue->listSong.begin(), testing::makeSong("extra", 10));
  struct Case {
    int order;
    std::vector<Listed> expected;
  };
  // 213 takes authored weeks 1, 0, 2 and numbers them 0, 1, 2. In 103 the zero names nothing, so
  // weeks 0 and 2 come first and the rest follow in catalogue order: extra, then w1s0. Digits
  // without a week use up no number, and a minus sign changes nothing.
  const std::vector<Case> cases{
      {123456789, {{"w0s0", 0}, {"w1s0", 1}, {"w2s0", 2}, {"extra", 3}}},
      {213, {{"w1s0", 0}, {"w0s0", 1}, {"w2s0", 2}, {"extra", 3}}},
      {103, {{"w0s0", 0}, {"w2s0", 1}, {"extra", 2}, {"w1s0", 3}}},
      {-213, {{"w1s0", 0}, {"w0s0", 1}, {"w2s0", 2}, {"extra", 3}}},
  };
  auto* level = testing::makeLevelController(world, catalogue);
  for (const auto& c : cases) {
    GameConfig::weekSortOrder = c.order;
    level->UpdateListSong();
    EXPECT_EQ(listed(*level), c.expected) << c.order;
    // Rebuilding again gives the same list: the order comes from the authored weeks.
    level->UpdateListSong();
    EXPECT_EQ(listed(*level), c.expected) << c.order << " second rebuild";
  }
}

TEST_F(ListSongOrder, ARepeatedDigitListsTheWeekTwice) {
  GameConfig::weekSortOrder = 112;
  auto* level = testing::makeLevelController(world, testing::makeCatalogue({1, 1}));
  EXPECT_EQ(testing::idsOf(level->listSong), (std::vector<std::string>{"w0s0", "w0s0", "w1s0"}));
}

TEST_F(ListSongOrder, DefaultOrderOverNineWeeksAndMore) {
  // Ten weeks, the second with two songs, make 11. Digit 9 names week 8 at most, so week 9 can
  // only follow the named ones.
  auto* level =
      testing::makeLevelController(world, testing::makeCatalogue({1, 2, 1, 1, 1, 1, 1, 1, 1, 1}));
  ASSERT_EQ(level->listSong.size(), 11u);
  for (size_t i = 0; i + 1 < level->listSong.size(); ++i)
    EXPECT_LE(level->listSong[i]->week, level->listSong[i + 1]->week);
  EXPECT_EQ(level->listSong.back()->id, "w9s0");
  EXPECT_EQ(level->listSong.back()->week, 9);
  EXPECT_EQ(level->GetMaxWeekLocal(), 9);
  // Caps the answer at once, without rebuilding the list.
  GameConfig::maxWeekInGame = 4;
  EXPECT_EQ(level->GetMaxWeekLocal(), 4);
}

TEST_F(ListSongOrder, WeekNamesLeaveOutTheLastLocalWeek) {
  auto* level = testing::makeLevelController(world, testing::makeCatalogue({2, 1, 1}));
  // Week 0 has two songs but gives one name, taken from its first.
  EXPECT_EQ(level->GetListWeekName(), (std::vector<std::string>{"Ca sĩ w0s0", "Ca sĩ w1s0"}));
  world.system<DataHooks>().weekBannerCount = [] { return 3; };
  // The last local week is 2, and three banners bring the maximum to 2 + 3 = 5. Week 4 then maps
  // to banner 4 - 2 = 2.
  EXPECT_EQ(level->GetMaxWeek(), 5);
  level->currentWeek = 4;
  EXPECT_EQ(level->GetWeekBannerIndex(), 2);
}

TEST_F(ListSongOrder, RemoteConfigLoadRebuildsTheList) {
  world.system<DataHooks>().remoteConfigLoad = [this] { return &remoteLoaded; };
  auto* level = testing::makeLevelController(world, testing::makeCatalogue({1, 1}));
  // Set after the list was built, so the new order can reach it only through the event raised
  // next.
  GameConfig::weekSortOrder = 21;
  remoteLoaded.raise();
  EXPECT_EQ(level->listSong.front()->id, "w1s0");
}

TEST_F(ListSongOrder, EmptyOrMissingCataloguesGiveAnEmptyRun) {
  for (auto catalogue : {std::make_shared<SongData>(), std::shared_ptr<SongData>()}) {
    // A world of its own for each catalogue, so the second pass does not meet the first one's
    // controller.
    engine::World inner;
    testing::openStores(inner, folder);
    auto* level = testing::makeLevelController(inner, catalogue);
    EXPECT_TRUE(level->listSong.empty());
    for (GameMode mode : {GameMode::StoryMode, GameMode::FreePlay, GameMode::EventMode})
      level->StartGame(mode, "any", false);
    EXPECT_EQ(level->currentSongId, 0);
    EXPECT_EQ(level->GetCurrentSong(), nullptr);
    EXPECT_EQ(level->NextSong(), nullptr);
    EXPECT_EQ(level->ReplaySong(), nullptr);
    EXPECT_EQ(level->SetRandomSong(), nullptr);
    level->AddScore(10);
    EXPECT_EQ(level->GetMaxWeekLocal(), 0);
  }
}

}  // namespace
}  // namespace game
