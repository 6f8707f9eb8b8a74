/*
 * Checks what song and event records work out for themselves: file names, speeds, defaults, and
 * the preference keys they write when something is unlocked. The first tests need only the record.
 * Those built on StoreTest open the stores in a temporary folder first, since the unlock methods
 * are not handed a world or a store. They then call a record method and read the raw key back,
 * which pins the key format that saved progress depends on.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "src/data/DataHooks.h"
#include "src/data/EventData.h"
#include "src/data/SongData.h"
#include "tests/data/support/DataFixture.h"

namespace game {
namespace {

using testing::TempDir;

TEST(SongFileNames, FollowFileIdAndVocals) {
  struct Case {
    std::string fileId;
    bool hasVocal;
    std::string base, inst, voices;
  };
  // The base is fileId, or the id when fileId is empty. With vocals the music is split into _Inst
  // and _Voices; without them both names are the base, so both lead to the same file.
  const std::vector<Case> cases{
      {"", true, "song", "song_Inst", "song_Voices"},
      {"", false, "song", "song", "song"},
      {"file", true, "file", "file_Inst", "file_Voices"},
      {"file", false, "file", "file", "file"},
  };
  for (const auto& c : cases) {
    // The four flags are unlock, IsOnline, hasSongData and hasVocal, in that order. The compiler
    // can't notice two of them swapped.
    Song song("song", c.fileId, "n", "s", false, false, true, c.hasVocal);
    EXPECT_EQ(song.GetFileName(), c.base);
    EXPECT_EQ(song.GetInstFileName(), c.inst);
    EXPECT_EQ(song.GetVoicesFileName(), c.voices);
  }
}

TEST(SongSpeed, PicksByDifficultyAndFallsBackToNormal) {
  Song song;
  song.speedMultipleEasy = 0.5f;
  song.speedMultiple = 1.5f;
  song.speedMultipleHard = 2.5f;
  // These values are exact in a float, so plain equality is enough.
  EXPECT_EQ(song.GetSpeedMultiple(DifficultMode::easy), 0.5f);
  EXPECT_EQ(song.GetSpeedMultiple(DifficultMode::normal), 1.5f);
  EXPECT_EQ(song.GetSpeedMultiple(DifficultMode::hard), 2.5f);
  // 7 stands for a value outside the known difficulties and must get the normal speed of 1.5.
  EXPECT_EQ(song.GetSpeedMultiple(static_cast<DifficultMode>(7)), 1.5f);
}

TEST(SongDefaults, MatchTheRecordDefinition) {
  Song song;
  // The catalogue loader leaves this value in place when a file gives an unusable week, so
  // changing it also moves those songs to another week.
  EXPECT_EQ(song.week, 1);
  EXPECT_TRUE(song.hasVocal && song.isSelectBackground && song.isIncludeInBuild &&
              song.hasSongData);
  EXPECT_FALSE(song.isDataSwap || song.isMappingNote || song.unlock || song.IsOnline);
  EXPECT_EQ(song.speedMultipleEasy, 1.0f);
  EXPECT_EQ(song.costAds, 0);
}

TEST(SongDataAddSong, KeepsArgumentRolesApart) {
  SongData data;
  // The order differs from the Song constructor: name, file id, singer, and the id last. All four
  // are strings, so a mix-up would compile; the distinct values reveal it.
  data.AddSong("Đường Về", "file-id", "Ca Sĩ", "song-id");
  // The unsafe id keeps this song out, so only the first one is in the list.
  data.AddSong("Bad", "", "x", "../up");
  ASSERT_EQ(data.listSong.size(), 1u);
  const Song& song = *data.listSong[0];
  EXPECT_EQ(song.id, "song-id");
  EXPECT_EQ(song.fileId, "file-id");
  EXPECT_EQ(song.songName, "Đường Về");
  EXPECT_EQ(song.singer, "Ca Sĩ");
  EXPECT_FALSE(song.unlock);
  EXPECT_FALSE(song.IsOnline);
  EXPECT_TRUE(song.hasSongData);
  EXPECT_TRUE(song.hasVocal);
  // The accent-free name is filled when a song is added in code, not only when a file is loaded.
  EXPECT_EQ(song.songNameUnicode, "Duong Ve");
  data.ClearSongs();
  EXPECT_TRUE(data.listSong.empty());
}

TEST(SongLogInfo, WritesTheFlagsAsTrueFalse) {
  engine::LogCapture log;
  Song song("id1", "f1", "Tên", "Ca", true, false, true, true);
  song.LogInfo();
  EXPECT_TRUE(
      log.contains("id :: id1 - fileID :: f1 - songName :: Tên - singer :: Ca - unlock :: "
                   "True - isOnline :: False - hasSongData :: True"));
}

class StoreTest : public ::testing::Test {
 protected:
  StoreTest() { testing::openStores(world, folder); }
  engine::Preferences& prefs() { return world.system<PrefsSystem>().store(); }
  // Declared before world so that it is destroyed after it: the world and its open store go first,
  // then the folder beneath them.
  TempDir folder;
  engine::World world;
};

using SwapSide = StoreTest;

TEST_F(SwapSide, OpensByKeyOrByDefaultList) {
  // The default list opens a song without any key being stored; other songs need their own key,
  // made of the prefix and the id, as in IsUnlockChar2other.
  world.system<DataHooks>().swapDefaultUnlockSongIds = {"tutorial"};
  Song locked("other", "", "n", "s", false, false, true, true);
  Song byDefault("tutorial", "", "n", "s", false, false, true, true);
  EXPECT_FALSE(locked.IsSwapCharacterUnlocked());
  EXPECT_TRUE(byDefault.IsSwapCharacterUnlocked());
  locked.UnlockSwapCharacter();
  EXPECT_TRUE(locked.IsSwapCharacterUnlocked());
  EXPECT_EQ(prefs().getInt("IsUnlockChar2other"), 1);
}

using EventRewards = StoreTest;

TEST_F(EventRewards, EachTypeWritesItsPrefixedUnlockKey) {
  struct Case {
    RewardType type;
    std::string key;
  };
  // The key is the type's prefix, then UnlockCharacter, then the reward id. The ids built below
  // start with r, hence the double r: type 1 gives GF-UnlockCharacter plus r1. An unknown type
  // such as 9 gets no prefix, like MyCharacter.
  const std::vector<Case> cases{
      {RewardType::MyCharacter, "UnlockCharacterr0"},
      {RewardType::GirlFriend, "GF-UnlockCharacterr1"},
      {RewardType::OpponentCharacter, "OP-UnlockCharacterr2"},
      {RewardType::ArrowTheme, "NOTE-UnlockCharacterr3"},
      {static_cast<RewardType>(9), "UnlockCharacterr9"},
  };
  EventData event;
  event.eventId = "ev";
  for (size_t i = 0; i < cases.size(); ++i) {
    EventReward reward;
    // Each reward has its own week, so it is still unreceived when its turn comes. The received
    // mark is kept per event and week, as in ev_reward_4 for the reward r9, and so another event
    // does not see it.
    reward.weekIndex = static_cast<int>(i);
    reward.rewardType = cases[i].type;
    reward.rewardId = "r" + std::to_string(static_cast<int>(cases[i].type));
    EXPECT_FALSE(reward.IsReceived("ev"));
    event.ReceiveReward(reward);
    EXPECT_EQ(prefs().getInt(cases[i].key), 1) << cases[i].key;
    EXPECT_EQ(prefs().getInt("ev_reward_" + std::to_string(i)), 1);
    EXPECT_TRUE(reward.IsReceived("ev"));
    EXPECT_FALSE(reward.IsReceived("other"));
  }
}

TEST_F(EventRewards, WeekRewardsOfTheShippedEventAndAnEmptyWeek) {
  engine::Resources resources(std::filesystem::path(RHYTHM_SOURCE_DIR) / "content" / "resources");
  registerCatalogueLoader(resources);
  auto data = resources.load<SongData>("events/LeHoiTrang");
  ASSERT_TRUE(data && data->eventData);
  const EventData& event = *data->eventData;

  // Saving clears the unsaved state, so a write made for week 5, which has no rewards, would show
  // in the next check.
  prefs().save();
  event.ReceiveWeekRewards(5);
  EXPECT_FALSE(prefs().hasUnsavedChanges());

  // Both rewards of week 0 share the one mark LeHoiTrang_reward_0, so the mark set with the first
  // must not hold back the second.
  event.ReceiveWeekRewards(0);
  EXPECT_EQ(prefs().getInt("LeHoiTrang_reward_0"), 1);
  EXPECT_EQ(prefs().getInt("GF-UnlockCharactergf-chi-hang"), 1);
  EXPECT_EQ(prefs().getInt("NOTE-UnlockCharacternote-den-long"), 1);
  // A reward that does not belong to week 0 stays locked.
  EXPECT_FALSE(prefs().hasKey("UnlockCharacterplayer-chu-cuoi"));
  EXPECT_FALSE(event.GetWeekSetting(4).has_value());
}

}  // namespace
}  // namespace game
