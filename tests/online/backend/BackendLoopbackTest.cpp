/*
 * Sends the game's backend requests to a real server on this machine and checks what reaches the
 * callbacks, the file cache and the song store. A test puts answer files in place with serve, may
 * choose a fault for the server, sends through GSHelper and steps the world until the callback has
 * run. The helpers make sure a client exists first, because a request that has to create its own
 * client fails at once without sending. Broken answers must end in a failure callback and leave
 * stored data as it was.
 */
#include <gtest/gtest.h>

#include <optional>

#include "src/data/GameStatic.h"
#include "src/online/ImageDownloader.h"
#include "src/song/chart/ChartSources.h"
#include "tests/online/backend/LocalBackendFixture.h"

using namespace game;
using namespace game::testing;

namespace {

// The adjacent literals join into one JSON text. The order of the entries matters, as the list
// test expects "A" first.
constexpr const char* kTwoBanners =
    R"({"list":[{"gameId":"com.local.rhythm.Android","adsId":"home-fullscreen","url":"https://example.org/a","imageUrl":"","bgUrl":"","text":"A","week":""},)"
    R"({"gameId":"Android","adsId":"x","url":"","imageUrl":"","bgUrl":"","text":"B","week":""}]})";

class BackendLoopbackTest : public LocalBackendTest {
 protected:
  // The banner list as the client hands it over; fails the test when no callback came.
  std::optional<BannerDataList> bannerList() {
    client();
    // Kept apart from the result, because an empty result is a valid answer meaning "no list" and
    // could not show whether the callback ran.
    bool called = false;
    std::optional<BannerDataList> got;
    GSHelper::Instance()->RQGetAdsData("com.local.rhythm.Android", "home-fullscreen",
                                       [&](std::optional<BannerDataList> list) {
                                         called = true;
                                         got = std::move(list);
                                       });
    EXPECT_TRUE(until([&] { return called; })) << "no callback";
    return got;
  }
  bool songRequest(const std::string& id) {
    client();
    // Three states: empty until the callback comes, then true or false. A request that never
    // answers is recorded as a test failure and then read as false.
    std::optional<bool> ok;
    GSHelper::Instance()->RQGetSongData(id, [&](bool r) { ok = r; });
    EXPECT_TRUE(until([&] { return ok.has_value(); })) << "no callback";
    return ok.value_or(false);
  }
};

}  // namespace

TEST_F(BackendLoopbackTest, BannerListAnswersFromTheServer) {
  struct Case {
    const char* name;
    const char* banners;
    backend::Fault fault;
    size_t entries;  // 0: none
  } cases[] = {
      {"empty", "", backend::Fault::None, 0},
      {"braces", "{}", backend::Fault::None, 0},
      {"no function", R"({"error":"No have function get_banner_ads"})", backend::Fault::None, 0},
      {"valid", kTwoBanners, backend::Fault::None, 2},
      {"malformed", R"({"list":[{"gameId":)", backend::Fault::None, 0},
      {"status 500", kTwoBanners, backend::Fault::Error500, 0},
      {"garbage", kTwoBanners, backend::Fault::Garbage, 0},
      {"50 MB", kTwoBanners, backend::Fault::Huge, 0},
      {"slow", kTwoBanners, backend::Fault::Slow, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    serve("banners.json", c.banners);
    server->setFault(c.fault);
    const auto list = bannerList();
    // Zero entries means the callback gets no list at all, which is different from a list of
    // length zero. The slow case still expects both entries, so a delay alone must not lose the
    // answer.
    EXPECT_EQ(list.has_value(), c.entries > 0);
    if (list) {
      EXPECT_EQ(list->list.size(), c.entries);
      EXPECT_EQ(list->list[0].text, "A");
    }
  }
  // The request record covers the whole loop, and the checks below look at its last entry.
  server->setFault(backend::Fault::None);
  const auto seen = server->requests();
  ASSERT_FALSE(seen.empty());
  // rfind with position 0 is a "starts with" test, needed because the text after the colon is the
  // port. The comparison also demands that the key's mixed case and the stage's capitals reach the
  // server unchanged.
  EXPECT_EQ(seen.back().host.rfind("lOcAlKey0001.LIVE.localhost:", 0), 0u) << seen.back().host;
  EXPECT_EQ(seen.back().contentType, "application/json;charset=utf-8");

  server->stop();
  // A refused connection still has to call back, as bannerList itself fails the test when nothing
  // comes.
  EXPECT_FALSE(bannerList()) << "connection refused";
}

TEST_F(BackendLoopbackTest, TheBackupServerServesTheListAsAGetWithTheBodyAttached) {
  serve("static/ads_master.json", kTwoBanners);
  GameConfig::isUseBackupServer = 1;
  const auto list = bannerList();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->list.size(), 2u);
  const auto seen = server->requests();
  // Exactly one request: the backup replaces the normal address and is not a second attempt after
  // it.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].path, "/static/ads_master.json");
}

TEST_F(BackendLoopbackTest, AChartLandsInTheCacheAndIsWhatTheChartReaderReads) {
  // Stored as received, space included.
  const std::string chart =
      R"({"bpm":120,"track_1":[{"notes":[[{"notes":[{"start_time":1}]}]]}]} )";
  serve("charts/song-moi.json", chart);
  EXPECT_TRUE(songRequest("song-moi"));
  EXPECT_TRUE(ImageDownloader::isFileExist("/song-moi.json"));
  ChartSources sources;
  // Both lookups go to the download cache, so the chart reader can find the chart only under the
  // name the request stored it by.
  sources.dataFileExists = [](const std::string& p) { return ImageDownloader::isFileExist(p); };
  sources.loadDataText = [](const std::string& p) { return ImageDownloader::loadText(p); };
  EXPECT_EQ(loadChartText("song-moi", kChartDifficultyNormal, sources), chart);

  // An error page or garbage never becomes a chart, and an earlier chart stays.
  for (backend::Fault fault : {backend::Fault::Error500, backend::Fault::Garbage}) {
    SCOPED_TRACE(std::string(backend::faultName(fault)));
    server->setFault(fault);
    EXPECT_FALSE(songRequest("song-moi"));
    EXPECT_FALSE(songRequest("other"));
    EXPECT_EQ(ImageDownloader::loadText("/song-moi.json"), chart);
    EXPECT_FALSE(ImageDownloader::isFileExist("/other.json"));
  }
  server->setFault(backend::Fault::None);
  // This chart was never served, so even a successful exchange with the server must count as a
  // failure and leave no file.
  EXPECT_FALSE(songRequest("unknown")) << "the backend has no such chart: an empty answer";
  EXPECT_FALSE(ImageDownloader::isFileExist("/unknown.json"));
  // Valid JSON without a note would shadow the built-in chart just the same.
  serve("charts/other.json", R"({"bpm":120,"track_1":[]})");
  // The text parses, but track_1 is empty. Checking the syntax alone would therefore let it into
  // the cache.
  EXPECT_FALSE(songRequest("other"));
  EXPECT_FALSE(ImageDownloader::isFileExist("/other.json"));
}

TEST_F(BackendLoopbackTest, TheCatalogueStoresEachSongAfterAGoodParse) {
  serve("catalogue.json",
        R"({"new_version":4,"list_songs":[{"song_id":"s1","name":"Một","bpm":100},)"
        R"({"song_id":"s2","name":"Hai"}],"list_ids":[{"id":1,"list_id":["s1","s2"]}]})");
  client();
  std::vector<bool> results;
  GSHelper::Instance()->RQGetAllSongData(1, 2, [&](bool ok) {
    results.push_back(ok);
    // Runs inside the callback, where the store must still be empty. Code that reads songs
    // directly in this callback would not find them.
    EXPECT_FALSE(GameStatic::getSongInfo("s1")) << "true comes before the songs are stored";
  });
  ASSERT_TRUE(until([&] { return !results.empty(); }));
  EXPECT_EQ(results, std::vector<bool>{true});
  // No extra frame is run here, so the songs must be stored by the time the wait returns.
  ASSERT_TRUE(GameStatic::getSongInfo("s1"));
  // The keys come out in alphabetical order, not in the order sent (song_id, name, bpm), and the
  // Vietnamese letters stay unescaped.
  EXPECT_EQ(GameStatic::getSongInfo("s1")->dump(), R"({"bpm":100,"name":"Một","song_id":"s1"})");
  EXPECT_TRUE(GameStatic::getSongInfo("s2"));

  serve("catalogue.json", R"({"new_version":5,"list_songs":[{"song_id":"s3")");
  // The wait below ends on a non-empty list, so the first result has to be removed or it would end
  // at once.
  results.clear();
  GSHelper::Instance()->RQGetAllSongData(1, 2, [&](bool ok) { results.push_back(ok); });
  ASSERT_TRUE(until([&] { return !results.empty(); }));
  EXPECT_EQ(results, std::vector<bool>{false}) << "a broken catalogue is no success";
  // The id s3 can be read in the cut-off text, yet no song may be taken from a catalogue that does
  // not parse as a whole.
  EXPECT_FALSE(GameStatic::getSongInfo("s3"));
}
