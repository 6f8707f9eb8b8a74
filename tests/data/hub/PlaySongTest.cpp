/*
 * Drives GameStatic::PlaySong through simulated frames and checks when the song's callback runs
 * and when the loading overlay starts and ends. The fixture points the data folder and the
 * application assets at scratch folders, and counts overlay and callback calls in three integers.
 * Tests make a song ready by creating audio files or listing its id as built in, then step the
 * world in game time, so waits of seconds need no real waiting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Files.h"
#include "engine/core/Log.h"
#include "engine/runtime/Services.h"
#include "src/data/DataHooks.h"
#include "src/data/GameStatic.h"
#include "tests/data/support/DataFixture.h"

namespace game {
namespace {

using testing::TempDir;

constexpr double kFrame = 1.0 / 60.0;

// A hub whose data folder and application assets are scratch folders, with the overlay seen
// through the data layer's hooks.
class PlaySongTest : public ::testing::Test {
 protected:
  PlaySongTest() : data(dir.path() / "data"), assets(dir.path() / "app") {
    std::filesystem::create_directories(data / "MusicData");
    std::filesystem::create_directories(assets / "MusicData");
    world.system<BinaryFileStore>().setDataFolder(data);
    engine::Services::of(world).files = engine::Files(data, assets);
    hooks().startLoadingOverlay = [this] { ++started; };
    hooks().endLoadingOverlay = [this] { ++ended; };
    hub = world.createObject("Hub")->addComponent<GameStatic>();
  }
  ~PlaySongTest() override { GameConfig::resetToDefaults(); }

  static DataHooks& hooks() { return *DataHooks::get(); }
  static void touch(const std::filesystem::path& file) { engine::Files::writeAtomic(file, "mp3"); }
  std::shared_ptr<Song> song(const std::string& id, bool online = false) {
    auto made = std::make_shared<Song>(id, "", id, "", false, online, true, true);
    return made;
  }
  void play(const std::shared_ptr<Song>& s) {
    hub->PlaySong(s, [this] { ++called; });
  }
  // Steps whole frames; the 1e-9 slack keeps rounding in the summed time from adding one more, so
  // run(3 * kFrame) takes three steps.
  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.step(kFrame);
  }

  // Must stay declared before data and assets, whose initializers use its path.
  TempDir dir;
  std::filesystem::path data;
  std::filesystem::path assets;
  engine::World world;
  GameStatic* hub = nullptr;
  int started = 0;
  int ended = 0;
  int called = 0;
};

struct ReadyCase {
  const char* name;
  bool chartBuiltIn;
  bool online;
  bool audioInData;
  bool audioPackaged;
  const char* readyLog;
};

class PlaySongReadyTest : public PlaySongTest, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(PlaySongReadyTest, StartsAtOnceOrAfterThePackagedAudioAnswers) {
  const ReadyCase& c = GetParam();
  if (c.chartBuiltIn) hooks().builtInSongIds = {"song-a"};
  if (c.audioInData) touch(data / "MusicData/song-a.mp3");
  if (c.audioPackaged) touch(assets / "MusicData/song-a.mp3");
  auto s = song("song-a", c.online);
  // The online case then has no chart, no chart flag and no audio file, so being ready can come
  // only from the online flag.
  s->hasSongData = !c.online;
  engine::LogCapture log;
  play(s);
  EXPECT_TRUE(log.contains(c.readyLog));
  EXPECT_EQ(started, 1);
  // Three frames are enough even for packaged audio, which is logged as not ready when play is
  // called.
  run(3 * kFrame);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(log.contains("www :: error :: "));
  run(1.0);
  EXPECT_EQ(called, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaySongReadyTest,
    ::testing::Values(ReadyCase{"ChartAndAudioOnTheDevice", true, false, true, false,
                                "isSongDataReady :: True -- isSongAudioReady :: True"},
                      ReadyCase{"OnlineSongNeedsNeither", false, true, false, false,
                                "isSongDataReady :: True -- isSongAudioReady :: True"},
                      ReadyCase{"AudioPackagedWithTheApplication", true, false, false, true,
                                "isSongDataReady :: True -- isSongAudioReady :: False"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaySongTest, MissingAudioIsLoggedAndFoundWhenItArrives) {
  hooks().builtInSongIds = {"song-b"};
  engine::LogCapture log;
  play(song("song-b"));
  run(2.0);
  EXPECT_TRUE(log.contains("www :: error :: MusicData/song-b.mp3 not found"));
  EXPECT_EQ(called, 0);
  EXPECT_EQ(ended, 0);
  touch(data / "MusicData/song-b.mp3");  // a download lands
  // 0.55 s spans one half-second poll, which picks up the new file without another PlaySong call.
  run(0.55);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(ended, 1);
}

TEST_F(PlaySongTest, AMissingChartIsPolledEveryHalfSecond) {
  touch(data / "MusicData/song-c.mp3");
  play(song("song-c"));
  // The frames add up to 2.2, 2.45 and then 2.55 s, so the last two checks lie on either side of
  // the poll at 2.5 s.
  run(2.2);
  EXPECT_EQ(called, 0);
  hooks().builtInSongIds = {"song-c"};
  run(0.25);  // 2.45 s: the next poll is at 2.5 s
  EXPECT_EQ(called, 0);
  run(0.1);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ended, 1);
}

TEST_F(PlaySongTest, ASongThatNeverGetsReadyEndsTheOverlayWithoutStarting) {
  // Shortened from the default 15000 ms; the checks at 2.9 s and 3.1 s then fall just before and
  // just after the limit.
  GameConfig::loadingTimeoutMs = 3000;
  engine::LogCapture log;
  play(song("song-d"));
  run(2.9);
  EXPECT_EQ(ended, 0);
  run(0.2);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(log.contains("not ready after 3 s"));
  run(2.0);
  EXPECT_EQ(ended, 1);
}

TEST_F(PlaySongTest, AFileNameFromTheCatalogueNeverLeavesItsFolder) {
  hooks().builtInSongIds = {"escape"};
  // The file exists one level above MusicData in both folders, so following ../secret would find
  // it; the test sees a refusal, not a missing file.
  touch(data / "secret.mp3");
  touch(assets / "secret.mp3");
  auto s = song("escape");
  s->fileId = "../secret";
  engine::LogCapture log;
  EXPECT_FALSE(GameStatic::HasSongAudioFile(*s));
  EXPECT_FALSE(GameStatic::hasSongData("../escape"));
  play(s);
  run(1.0);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(log.contains("www :: error :: the song's file name is not a safe file name"));
}

TEST_F(PlaySongTest, NoSongIsLoggedAndNothingStarts) {
  engine::LogCapture log;
  hub->PlaySong(nullptr, [this] { ++called; });
  run(0.1);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(log.contains("PlaySong without a song"));
}

}  // namespace
}  // namespace game
