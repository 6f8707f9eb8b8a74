/*
 * Checks the exact requests the backend client builds, and how it treats failures, against a fake
 * transport that records what is sent and returns scripted answers. Settings, the call switch and
 * the transport are put in place before the client is made and requests go out through GSHelper.
 * Answers arrive while frames are stepped, so a callback that ran inside the call can be told from
 * a later one. Tests with several rounds reset the static helper and client state each time.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "src/data/GameStatic.h"
#include "src/online/BackendSettings.h"
#include "src/online/GSHelper.h"
#include "tests/online/backend/BackendTestWorld.h"

using namespace game;
using namespace game::testing;

namespace {

class BackendRequestTest : public BackendTest {
 protected:
  // Sends each of the three requests once; answers the callbacks that ran inside the calls.
  // Later callbacks count in calls_.
  int sendAll() {
    // The returned value is a snapshot taken before any frame, while the callbacks keep counting
    // in the member afterwards. They capture this and not a local, because they may run after the
    // function has returned.
    calls_ = 0;
    GSHelper& helper = *GSHelper::Instance();
    helper.RQGetAdsData("com.local.rhythm.Android", "home-fullscreen",
                        [this](std::optional<BannerDataList>) { ++calls_; });
    helper.RQGetSongData("nang-som", [this](bool) { ++calls_; });
    helper.RQGetAllSongData(3, 7, [this](bool) { ++calls_; });
    return calls_;
  }
  int calls_ = 0;
};

}  // namespace

TEST_F(BackendRequestTest, WithIsCallApiOffNothingIsSentAndNothingCallsBack) {
  // isCallApi is not touched here: the test relies on its default being off.
  auto& web = fake();
  client();
  EXPECT_EQ(sendAll(), 0);
  // Gives a late callback the chance to show up before the count is checked again.
  frames(3);
  EXPECT_EQ(calls_, 0);
  EXPECT_TRUE(web.sent().empty());
  EXPECT_EQ(world.findObjectOfType<GSRestAPI>()->gameObject().name(), "GSRestAPI")
      << "the one client the test made";
}

TEST_F(BackendRequestTest, AddressesAndBodiesByteForByteOnBothStagesAndTheBackupGet) {
  struct Case {
    const char* stage;
    int backup;
  } cases[] = {{"LIVE", 0}, {"PREVIEW", 0}, {"LIVE", 1}};
  // The key, the credential and its secret from the settings follow /callback/ in that order. The
  // stage appears only in the host, so this path is the same for all cases.
  const std::string path = "/callback/AbCdEf123456/cr/0123456789abcdef0123456789abcdef";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stage) + " backup " + std::to_string(c.backup));
    // The old helper and client go before the new settings are written, so each round starts with
    // a client made under its own stage.
    resetRun();
    writeSettings(c.stage);
    GameConfig::isCallApi = 1;
    GameConfig::isUseBackupServer = c.backup;
    auto& web = fake();
    client();
    EXPECT_EQ(sendAll(), 0);
    ASSERT_EQ(web.sent().size(), 3u);
    const std::string host = std::string("https://AbCdEf123456.") + c.stage + ".games.example.org";
    const auto& banner = web.sent()[0].request;
    // The backup switch changes the method and address of the banner request only; the two song
    // requests are expected at the normal host in each case.
    if (c.backup) {
      EXPECT_EQ(banner.method, "GET");
      EXPECT_EQ(banner.url, "https://files.example.org/cdn/ads_master.json");
    } else {
      EXPECT_EQ(banner.method, "POST");
      EXPECT_EQ(banner.url, host + path);
    }
    EXPECT_EQ(
        banner.body,
        R"({"get_banner_ads":true,"gameId":"com.local.rhythm.Android","adsId":"home-fullscreen"})")
        << "the body goes along with the backup GET too";
    EXPECT_EQ(web.sent()[1].request.method, "POST");
    EXPECT_EQ(web.sent()[1].request.url, host + path) << "charts never use the backup";
    EXPECT_EQ(web.sent()[1].request.body, R"({"get_song_data":true,"song_id":"nang-som"})");
    EXPECT_EQ(web.sent()[2].request.url, host + path);
    EXPECT_EQ(web.sent()[2].request.body, R"({"get_all_song_data":true,"version":3,"id":7})");
    for (const auto& s : web.sent()) {
      // Exactly one header, so an additional one would fail the test as well.
      ASSERT_EQ(s.request.headers.size(), 1u);
      EXPECT_EQ(s.request.headers[0].first, "Content-Type");
      EXPECT_EQ(s.request.headers[0].second, "application/json;charset=utf-8");
    }
    frames(2);
    EXPECT_EQ(calls_, 3) << "unscripted answers fail, and each failure calls back once";
  }
}

TEST_F(BackendRequestTest, WithoutAClientTheFirstRequestMakesOneAndFailsAtOnce) {
  GameConfig::isCallApi = 1;
  writeSettings("LIVE");
  // No client is made here, unlike in the other tests. The first request finds none, creates it
  // and reports failure; the second is sent by that new client.
  auto& web = fake();
  std::vector<std::string> seen;
  GSHelper& helper = *GSHelper::Instance();
  helper.RQGetAdsData("g", "a", [&](std::optional<BannerDataList> list) {
    seen.push_back(list ? "list" : "none");
  });
  helper.RQGetSongData("x", [&](bool ok) { seen.push_back(ok ? "true" : "false"); });
  // Only the banner callback has run. The song request is on its way and, with no frame stepped,
  // has not answered yet.
  EXPECT_EQ(seen, (std::vector<std::string>{"none"})) << "inside the call, nothing sent";
  EXPECT_TRUE(GSRestAPI::Instance) << "the client made by the first request serves the next";
  EXPECT_EQ(web.sent().size(), 1u);
}

TEST_F(BackendRequestTest, TheAddressIsNeverLoggedAndBadKeysSendNothing) {
  GameConfig::isCallApi = 1;
  writeSettings("LIVE");
  auto& web = fake();
  client();
  engine::LogCapture log;
  // The answer is chosen by a piece of the address, here the key, which is part of the host as
  // well as the path.
  web.script("AbCdEf123456", {engine::WebError::Connection, 0, "", "Couldn't connect to server"});
  // Starts with a value, so the check below passes only if the callback really delivered an empty
  // result.
  std::optional<BannerDataList> got{BannerDataList{}};
  GSHelper::Instance()->RQGetAdsData("g", "a", [&](std::optional<BannerDataList> l) { got = l; });
  frames(2);
  EXPECT_FALSE(got) << "a connection error is no list";
  EXPECT_TRUE(log.contains("Error While Sending: "));
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.find("0123456789abcdef0123456789abcdef"), std::string::npos) << line;
    EXPECT_EQ(line.find("AbCdEf123456"), std::string::npos) << line;
  }

  // Key material that could reshape the address ("@", "/") makes no request at all.
  std::ofstream(dir.path() / BackendSettings::kFileName)
      << R"({"domain":"evil.example","api_key":"k@attacker.example/","credential":"cr",)"
      << R"("credential_secret":"s"})";
  // Drops the helper and the client made under the earlier settings, so the new file counts for
  // the next request.
  resetRun();
  auto& again = fake();
  client();
  GSHelper::Instance()->RQGetSongData("x", [](bool) {});
  EXPECT_TRUE(again.sent().empty());
}

TEST_F(BackendRequestTest, SongIdsThatWouldLeaveTheCacheAreRefusedBeforeSending) {
  GameConfig::isCallApi = 1;
  writeSettings("LIVE");
  auto& web = fake();
  client();
  // Covers parent folders, both kinds of slash, an absolute path and a line break. The id becomes
  // part of a file name in the cache, so none of these may pass.
  for (const char* id : {"../prefs", "a/b", "..", "a\\b", "x\nlog", "/etc/passwd"}) {
    SCOPED_TRACE(id);
    std::optional<bool> ok;
    GSHelper::Instance()->RQGetSongData(id, [&](bool r) { ok = r; });
    // No frame runs between call and check, so the refusal must call back inside the call. An
    // optional that is still empty fails too.
    EXPECT_EQ(ok, std::optional<bool>(false));
  }
  EXPECT_TRUE(web.sent().empty());
}

// Answers are anything a server sends: a catalogue nested thousands of levels deep (each song
// is printed back to text), bytes that are not JSON or not UTF-8. Each is dropped with one
// warning naming the request, its status and size, and the body never reaches the log.
TEST_F(BackendRequestTest, HostileAnswersAreDroppedWithOneLineAndNeverLogged) {
  // Carries a control byte and a terminal colour sequence besides the word the log is searched
  // for.
  const std::string marker = "MARKER\x01\x1b[31m";
  // 20,000 opened and closed brackets are well-formed JSON, so only the depth can be the reason
  // for dropping them.
  const std::string deep = std::string(20000, '[') + std::string(20000, ']');
  struct Case {
    const char* name;
    std::string body;
    const char* request;
  };
  const Case cases[] = {
      {"deep catalogue", R"({"new_version":1,"list_songs":[{"song_id":"s1","x":)" + deep + "}]}",
       "get_all_song_data"},
      {"catalogue not JSON", marker + std::string(5000, 'x'), "get_all_song_data"},
      {"banners not JSON", marker + std::string(5000, 'x'), "get_banner_ads"},
      {"banners not UTF-8", "{\"list\":[{\"text\":\"" + marker + "\xff\xfe\"}]}", "get_banner_ads"},
      {"banners deep", R"({"list":)" + deep + "}", "get_banner_ads"},
      {"chart not JSON", marker + std::string(5000, 'x'), "get_song_data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetRun();
    GameConfig::isCallApi = 1;
    writeSettings("LIVE");
    auto& web = fake();
    client();
    web.scriptAnswer("AbCdEf123456", 200, c.body);
    engine::LogCapture log;
    // Empty means no callback, false means data was delivered, and true means the request failed
    // as it should.
    std::optional<bool> done;
    std::optional<BannerDataList> list{BannerDataList{}};
    GSHelper& helper = *GSHelper::Instance();
    const std::string request = c.request;
    if (request == "get_banner_ads") {
      helper.RQGetAdsData("g", "a", [&](std::optional<BannerDataList> l) {
        list = std::move(l);
        done = !list.has_value();
      });
    } else if (request == "get_song_data") {
      helper.RQGetSongData("nang-som", [&](bool ok) { done = !ok; });
    } else {
      helper.RQGetAllSongData(1, 2, [&](bool ok) { done = !ok; });
    }
    frames(3);
    EXPECT_EQ(done, std::optional<bool>(true)) << "called back with no data";
    // The size is that of the whole body: the 12 bytes of the marker and 5000 letters must be
    // reported as 5012 bytes. A count of one rules out a repeated warning.
    EXPECT_EQ(log.count("Backend answer to " + request + " dropped: status 200, " +
                        std::to_string(c.body.size()) + " bytes"),
              1u);
    // The deep catalogue contains a song s1, which must not be stored from a dropped answer.
    EXPECT_FALSE(GameStatic::getSongInfo("s1"));
    for (const auto& line : log.lines()) {
      EXPECT_EQ(line.find("MARKER"), std::string::npos) << line.substr(0, 200);
      // Finds a piece of the 5000 letter filler, so a log line quoting only a later part of the
      // body fails too.
      EXPECT_EQ(line.find("xxxxxxxx"), std::string::npos) << line.substr(0, 200);
    }
  }
}
