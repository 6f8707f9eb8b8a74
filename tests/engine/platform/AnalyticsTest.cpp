/*
 * Runs LocalAnalytics against real files in a scratch folder. Some tests record events and parse
 * the JSON lines back from disk; the others write a remote-values document, call initialize and
 * look values up. The document has to be on disk before initialize, because that call reads it.
 * LogCapture picks up the warnings that tell a refused document from an accepted one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/analytics/LocalAnalytics.h"

namespace engine {
namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and the process id together keep test processes that run side by side from
    // deleting each other's files.
    folder_ = std::filesystem::path(RHYTHM_TEST_BINARY_DIR) / "tmp" /
              (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
    // Process ids get reused, so leftovers of a killed run are cleared first. The folder is not
    // created here: tests that need a file beforehand create it themselves.
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::vector<nlohmann::json> fileLines() const {
    std::ifstream in(folder_ / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    // parse throws on a malformed line, so a half-written event fails the test instead of being
    // skipped.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  std::filesystem::path folder_;
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesAndKeptInMemory) {
  {
    // The inner scope destroys this service before the file is opened again, so the second one has
    // to add to five finished lines.
    LocalAnalytics analytics(folder_ / "analytics.jsonl");
    analytics.initialize();
    analytics.progressionEvent(ProgressionStatus::Start, "song_index_3");
    analytics.progressionEvent(ProgressionStatus::Complete, "song_index_3", 12500);
    analytics.designEvent("FreePlay:PlaySong:tutorial");
    analytics.designEvent("Game:GF-CharacterSelect:gf2", 1.0f);
    analytics.adEvent(AdAction::FailedShow, AdType::RewardedVideo, "unity", "game-id");
    EXPECT_EQ(analytics.events().size(), 5u);
  }
  LocalAnalytics again(folder_ / "analytics.jsonl");  // appends, never truncates
  // This service is never initialized, which shows that recording events does not depend on
  // initialize.
  again.progressionEvent(ProgressionStatus::Fail, "song_index_4", 0);

  const auto lines = fileLines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0]["event"], "progression");
  EXPECT_EQ(lines[0]["status"], "start");
  EXPECT_FALSE(lines[0].contains("score"));
  EXPECT_EQ(lines[1]["status"], "complete");
  EXPECT_EQ(lines[1]["score"], 12500);
  EXPECT_EQ(lines[2]["name"], "FreePlay:PlaySong:tutorial");
  EXPECT_FALSE(lines[2].contains("value"));
  EXPECT_EQ(lines[3]["value"], 1.0);
  // Comparing the whole object also catches an unexpected extra key. The time cannot be predicted,
  // so it is copied from the line itself.
  EXPECT_EQ(lines[4], (nlohmann::json{{"event", "ad"},
                                      {"action", "failed_show"},
                                      {"adType", "rewarded_video"},
                                      {"network", "unity"},
                                      {"adUnit", "game-id"},
                                      {"time", lines[4]["time"]}}));
  EXPECT_EQ(lines[5]["status"], "fail");
  // An explicit score of 0 is written out, while the start event above, given no score, has no
  // such key.
  EXPECT_EQ(lines[5]["score"], 0);
  EXPECT_TRUE(lines[5]["time"].is_number_integer());
}

TEST_F(AnalyticsTest, UnwritableFileKeepsEventsInMemoryAndLogsOnce) {
  std::filesystem::create_directories(folder_ / "analytics.jsonl");  // a folder in the way
  LogCapture log;
  LocalAnalytics analytics(folder_ / "analytics.jsonl");
  analytics.designEvent("a");
  analytics.designEvent("b");
  EXPECT_EQ(analytics.events().size(), 2u);
  // Two events fail to reach the file but produce a single warning, so a lasting fault does not
  // flood the log.
  EXPECT_EQ(log.count("cannot append"), 1u);
}

TEST_F(AnalyticsTest, RemoteValuesComeFromTheLocalFileOnceInitialized) {
  std::filesystem::create_directories(folder_);
  std::ofstream(folder_ / "remote.json")
      << R"({"DBSPEED": "8", "maColor": "#FF0000", "TBTAVIDEO2": 3})";
  LocalAnalytics analytics(folder_ / "analytics.jsonl", folder_ / "remote.json");
  EXPECT_FALSE(analytics.remoteValuesReady());
  // The file already holds DBSPEED, yet the caller's default comes back until initialize has run.
  EXPECT_EQ(analytics.remoteValue("DBSPEED", ""), "");
  analytics.initialize();
  EXPECT_TRUE(analytics.remoteValuesReady());
  EXPECT_EQ(analytics.remoteValue("DBSPEED", ""), "8");
  EXPECT_EQ(analytics.remoteValue("maColor", ""), "#FF0000");
  EXPECT_EQ(analytics.remoteValue("TBTAVIDEO2", ""), "3");  // numbers read as their text
  EXPECT_EQ(analytics.remoteValue("NOPE", "dflt"), "dflt");
}

TEST_F(AnalyticsTest, MissingOrBadRemoteFileLeavesValuesNotReady) {
  std::filesystem::create_directories(folder_);
  // The array is never closed, so parsing fails at the end of the text.
  std::ofstream(folder_ / "bad.json") << "[1, 2";
  LogCapture log;
  LocalAnalytics bad(folder_ / "analytics.jsonl", folder_ / "bad.json");
  bad.initialize();
  EXPECT_FALSE(bad.remoteValuesReady());
  EXPECT_TRUE(log.contains("not a JSON object"));

  LocalAnalytics none(folder_ / "analytics.jsonl", folder_ / "none.json");
  none.initialize();
  EXPECT_FALSE(none.remoteValuesReady());
}

// The file stays in the data folder, so a document that crashed the reader would crash every
// start. A deep one is refused whole; a value that is a container is named by its type only.
TEST_F(AnalyticsTest, HostileRemoteFileIsRefusedOrTrimmedWithoutCrashing) {
  std::filesystem::create_directories(folder_);
  // The brackets balance, so the document is valid JSON and its depth alone can be the reason for
  // refusing it.
  const std::string deep = std::string(60000, '[') + std::string(60000, ']');
  std::ofstream(folder_ / "deep.json") << R"({"DBSPEED": "8", "X": )" << deep << "}";
  std::ofstream(folder_ / "mixed.json")
      << R"({"DBSPEED": "8", "LIST": [1, [2]], "OBJ": {"secret": "dump me"}, "FLAG": true})";
  {
    LogCapture log;
    LocalAnalytics analytics(folder_ / "analytics.jsonl", folder_ / "deep.json");
    analytics.initialize();
    EXPECT_FALSE(analytics.remoteValuesReady());
    EXPECT_TRUE(log.contains("nests deeper than")) << "the reason is logged";
  }
  LogCapture log;
  LocalAnalytics analytics(folder_ / "analytics.jsonl", folder_ / "mixed.json");
  analytics.initialize();
  ASSERT_TRUE(analytics.remoteValuesReady());
  EXPECT_EQ(analytics.remoteValue("DBSPEED", ""), "8");
  EXPECT_EQ(analytics.remoteValue("FLAG", ""), "true");
  // A key that holds a container behaves like an absent one and gives the caller's default, while
  // its neighbours stay readable.
  EXPECT_EQ(analytics.remoteValue("LIST", "none"), "none");
  EXPECT_EQ(analytics.remoteValue("OBJ", "none"), "none");
  EXPECT_TRUE(log.contains("remote value \"OBJ\" is an object, not text"));
  EXPECT_TRUE(log.contains("remote value \"LIST\" is an array, not text"));
  EXPECT_FALSE(log.contains("dump me")) << "a container is never printed";
}

}  // namespace
}  // namespace engine
