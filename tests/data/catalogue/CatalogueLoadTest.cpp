/*
 * Loads song catalogues through the engine's resource loader, first the shipped ones and then
 * deliberately broken ones. BrokenCatalogue writes its text to SongData.json in a temporary folder
 * and loads it the same way, with a log capture open to count the complaints. In these tests a
 * broken file still gives a non-null SongData that holds whatever could be read, so they check the
 * surviving songs together with the log. The rule for ids, which decides what survives, has its
 * own table at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "src/data/LevelController.h"
#include "src/data/SongData.h"
#include "src/data/SongIdCheck.h"
#include "tests/data/support/DataFixture.h"

namespace game {
namespace {

using testing::TempDir;

std::shared_ptr<SongData> loadShipped(const std::string& path) {
  // The Resources object ends with this function; the returned shared pointer keeps the catalogue
  // alive. Paths are relative to this root and carry no extension.
  engine::Resources resources(std::filesystem::path(RHYTHM_SOURCE_DIR) / "content" / "resources");
  // Has to come before load, which needs to know how a SongData is read.
  registerCatalogueLoader(resources);
  return resources.load<SongData>(path);
}

TEST(ShippedCatalogue, HoldsStoryWeeksFirstPlaySongAndFreePlaySongs) {
  auto data = loadShipped("SongData");
  ASSERT_TRUE(data);
  // An assertion, because front() on an empty list is undefined.
  ASSERT_FALSE(data->listSong.empty());
  const Song& first = *data->listSong.front();
  EXPECT_EQ(first.id, "tutorial");
  EXPECT_EQ(first.week, 0);
  EXPECT_TRUE(first.isIncludeInBuild);

  std::map<int, int> perWeek;
  std::set<std::string> ids;
  for (const auto& song : data->listSong) {
    ++perWeek[song->week];
    EXPECT_TRUE(ids.insert(song->id).second) << "duplicate id " << song->id;
    EXPECT_TRUE(isSafeSongId(song->id)) << song->id;
    EXPECT_FALSE(song->songNameUnicode.empty()) << song->id;
  }
  // A week without songs reads as 0 from the map and fails the lower bound, so a missing week is
  // caught as well.
  for (int week = 0; week < 3; ++week) {
    EXPECT_GE(perWeek[week], 2) << "week " << week;
    EXPECT_LE(perWeek[week], 3) << "week " << week;
  }
  EXPECT_FALSE(data->eventData.has_value());
}

TEST(ShippedCatalogue, AccentFreeNamesAreFilledAtLoad) {
  auto data = loadShipped("SongData");
  ASSERT_TRUE(data);
  std::map<std::string, std::shared_ptr<Song>> byId;
  for (const auto& song : data->listSong) byId[song->id] = song;
  // The assertion guards the lookups below: operator[] on an absent id would insert a null
  // pointer, which is then dereferenced.
  ASSERT_TRUE(byId.count("nang-som"));
  // songName keeps its accents, while the Unicode field holds the plain form. Đ must turn into D
  // too, although it is a letter of its own and not a D with a separable accent.
  EXPECT_EQ(byId["nang-som"]->songName, "Nắng Sớm Trên Đồi");
  EXPECT_EQ(byId["nang-som"]->songNameUnicode, "Nang Som Tren Doi");
  EXPECT_EQ(byId["nang-som"]->singerUnicode, "Lang Gio");
  ASSERT_TRUE(byId.count("dan-bau-dien"));
  EXPECT_EQ(byId["dan-bau-dien"]->songNameUnicode, "Dan Bau Dien Tu");
}

TEST(ShippedCatalogue, EventCatalogueCarriesWeeksAndRewards) {
  auto data = loadShipped("events/LeHoiTrang");
  ASSERT_TRUE(data);
  ASSERT_TRUE(data->eventData.has_value());
  const EventData& event = *data->eventData;
  EXPECT_EQ(event.eventId, "LeHoiTrang");
  EXPECT_EQ(data->listSong.size(), 3u);
  EXPECT_EQ(event.GetWeekReward(0).size(), 2u);
  ASSERT_TRUE(event.GetWeekSetting(1).has_value());
  EXPECT_EQ(event.GetWeekSetting(1)->hardMode, DifficultMode::hard);
  // at() throws on an empty list, so a missing reward fails the test instead of reading out of
  // bounds.
  EXPECT_EQ(event.GetWeekReward(1).at(0).rewardType, RewardType::MyCharacter);
}

// Broken catalogue files are logged; whatever is valid in them is kept and playable.
class BrokenCatalogue : public ::testing::Test {
 protected:
  std::shared_ptr<SongData> loadText(const std::string& text) {
    {
      // The inner block closes the stream, so the whole text is on disk before the loader opens
      // the file. Binary mode keeps the bytes as given.
      std::ofstream out(folder.path() / "SongData.json", std::ios::binary);
      out << text;
    }
    // Built anew on each call, so a test that loads several texts gets the content just written.
    engine::Resources resources(folder.path());
    registerCatalogueLoader(resources);
    return resources.load<SongData>("SongData");
  }
  TempDir folder;
  // Captures from the start of the test; tests that load more than once clear it before each load.
  engine::LogCapture log;
};

TEST_F(BrokenCatalogue, SyntaxErrorGivesAnEmptyCatalogueAndALogLine) {
  // The text breaks off inside the first song, and even the id already read is not kept.
  auto data = loadText(R"({"listSong": [ {"id": "a", )");
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->listSong.empty());
  EXPECT_TRUE(log.contains("not valid JSON"));
}

TEST_F(BrokenCatalogue, MissingOrWrongListIsLogged) {
  // Three ways to have no usable list: the key is absent, its value is no array, or the root is no
  // object. Each must give exactly one log line.
  for (const char* text : {R"({"songs": []})", R"({"listSong": 5})", R"([1, 2])"}) {
    log.clear();
    auto data = loadText(text);
    ASSERT_TRUE(data) << text;
    EXPECT_TRUE(data->listSong.empty()) << text;
    EXPECT_EQ(log.lines().size(), 1u) << text;
  }
}

TEST_F(BrokenCatalogue, BadEntriesAreSkippedAndTheRestPlays) {
  // The raw string passes the escapes on to the JSON parser, which turns them into a real
  // backslash and a real control character. Of the eleven entries eight are dropped: one without
  // an id, five with an unsafe or empty id, one with an unsafe fileId and one that is no object.
  auto data = loadText(R"({"listSong": [
    {"id": "ok-1", "songName": "Một", "week": 0},
    {"songName": "no id", "week": 0},
    {"id": "../../etc/passwd", "week": 0},
    {"id": "a/b", "week": 0},
    {"id": "back\\slash", "week": 0},
    {"id": "ctl\u0001", "week": 0},
    {"id": "", "week": 0},
    {"id": "bad-file", "fileId": "../x", "week": 0},
    "not an object",
    {"id": "ok-2", "week": "two", "hasVocal": "yes"},
    {"id": "ok-3", "songName": "Ba", "week": 1}
  ]})");
  ASSERT_TRUE(data);
  std::vector<std::string> ids;
  for (const auto& song : data->listSong) ids.push_back(song->id);
  EXPECT_EQ(ids, (std::vector<std::string>{"ok-1", "ok-2", "ok-3"}));
  EXPECT_EQ(log.count("skipped"), 8u);
  // Wrong-typed fields keep their defaults, and a missing name falls back to the id.
  EXPECT_EQ(data->listSong[1]->week, 1);
  // The file says "yes", a string; the default of true stays.
  EXPECT_TRUE(data->listSong[1]->hasVocal);
  EXPECT_EQ(data->listSong[1]->songName, "ok-2");
  EXPECT_TRUE(log.contains("field 'week' ignored"));

  engine::World world;
  world.system<PrefsSystem>().open(folder.prefsFile());
  auto* level = testing::makeLevelController(world, data);
  // Week 0 holds only ok-1: ok-2 fell back to week 1 because its week was a string, and ok-3 names
  // week 1 itself. Story mode therefore has to start with ok-1.
  level->currentWeek = 0;
  level->StartGame(GameMode::StoryMode, "", false);
  ASSERT_TRUE(level->GetCurrentSong());
  EXPECT_EQ(level->GetCurrentSong()->id, "ok-1");
}

TEST_F(BrokenCatalogue, IdListsKeepOnlySafeIdsAndAWrongListIsEmpty) {
  struct Case {
    const char* lists;
    std::vector<std::string> unlocked, news;
    // Expected number of log lines. A list of the wrong type counts once however long it is, null
    // counts as absent, and inside a list each bad entry counts: 7, "../up" and "" make 3 and
    // leave a and b.
    size_t problems;
  } cases[] = {
      {R"("defaultUnlockSongIds": ["tutorial"], "newsSongIds": ["a", "b"])",
       {"tutorial"},
       {"a", "b"},
       0},
      {"", {}, {}, 0},  // no lists: nothing is unlocked by the catalogue
      {R"("defaultUnlockSongIds": "tutorial", "newsSongIds": null)", {}, {}, 1},
      {R"("newsSongIds": ["a", 7, "../up", "", "b"])", {}, {"a", "b"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lists);
    log.clear();
    // The comma is added only when there is something to follow it; a trailing comma would make
    // the whole text invalid JSON.
    const std::string lists = *c.lists ? std::string(", ") + c.lists : "";
    auto data = loadText(R"({"listSong": [{"id": "a", "songName": "A", "week": 0}])" + lists + "}");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->defaultUnlockSongIds, c.unlocked);
    EXPECT_EQ(data->newsSongIds, c.news);
    EXPECT_EQ(log.lines().size(), c.problems);
    EXPECT_EQ(data->listSong.size(), 1u) << "the songs are read whatever the lists hold";
  }
}

TEST_F(BrokenCatalogue, IntegersOutOfRangeKeepTheirDefaults) {
  // All four numbers lie outside a 32-bit int, whose largest value is 2147483647. Converting such
  // a double to int is undefined in C++, so the range has to be checked before the cast. The
  // fields then keep their defaults: 1 for week, 0 for costAds and index.
  auto data = loadText(R"({"listSong": [
    {"id": "big", "week": 1e10, "costAds": -1e300},
    {"id": "huge", "week": 18446744073709551615}],
    "eventData": {"eventId": "ev", "listWeekSetting": [{"index": 3e9}]}})");
  ASSERT_TRUE(data);
  ASSERT_EQ(data->listSong.size(), 2u);
  EXPECT_EQ(data->listSong[0]->week, 1);
  EXPECT_EQ(data->listSong[0]->costAds, 0);
  EXPECT_EQ(data->listSong[1]->week, 1);
  EXPECT_EQ(log.count("is out of range"), 4u);
  ASSERT_TRUE(data->eventData.has_value());
  ASSERT_EQ(data->eventData->listWeekSetting.size(), 1u);
  EXPECT_EQ(data->eventData->listWeekSetting[0].index, 0);
}

TEST_F(BrokenCatalogue, DeepNestingIsRefusedBeforeAnythingWalksIt) {
  // The brackets balance, so depth alone is the reason to refuse the text. Code that recurses once
  // per level could run out of stack on 8000 of them, and for that reason the whole catalogue is
  // given up, not just this song.
  const std::string deep = R"({"listSong": [{"id": "a", "songName": )" + std::string(8000, '[') +
                           std::string(8000, ']') + "}]}";
  auto data = loadText(deep);
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->listSong.empty());
  EXPECT_TRUE(log.contains("nests deeper than"));
}

TEST_F(BrokenCatalogue, UnsafeEventIdDropsTheEventButKeepsItsSongs) {
  auto data = loadText(R"({"listSong": [{"id": "e1", "week": 0}],
                           "eventData": {"eventId": "../evil", "eventName": "x"}})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->listSong.size(), 1u);
  // The event goes as a whole, its valid name included.
  EXPECT_FALSE(data->eventData.has_value());
  EXPECT_TRUE(log.contains("event ignored"));
}

TEST(SongIdCheck, AcceptsPlainIdsAndRefusesPathsAndControls) {
  struct Case {
    std::string id;
    bool safe;
  };
  // A single dot is allowed but two in a row are not, wherever they stand. Bytes above ASCII pass,
  // as in the accented id, while control characters and DEL do not. The last two cases pin the
  // length limit: 128 is accepted, 129 is refused.
  const std::vector<Case> cases{
      {"tutorial", true},
      {"bài-hát_2", true},
      {"a.b", true},
      {"", false},
      {"..", false},
      {"a..b", false},
      {"a/b", false},
      {"a\\b", false},
      {"/abs", false},
      {"tab\tid", false},
      {"del\x7f", false},
      {std::string(129, 'a'), false},
      {std::string(128, 'a'), true},
  };
  for (const auto& c : cases) EXPECT_EQ(isSafeSongId(c.id), c.safe) << c.id;
}

}  // namespace
}  // namespace game
