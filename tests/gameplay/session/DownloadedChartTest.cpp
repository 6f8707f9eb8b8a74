#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/GameObject.h"
#include "src/online/GSHelper.h"
#include "src/online/GSRestAPI.h"
#include "tests/gameplay/session/SessionTestWorld.h"
#include "tests/support/ScratchFolder.h"
#include "tools/backend/lib/LocalBackend.h"

namespace game {
namespace {

using testing::SessionWorld;

// Three notes at 1, 2 and 3 s, where the fixture's own chart has six.
constexpr const char* kServedChart =
    R"({"bpm": 100, "num_note": 3, "track_1": [{"speed": 1, "notes": [)"
    R"([{"start_time": 1.0, "mustHitSection": true, "notes": [{"note_id": 0, "start_time": 1.0}]}],)"
    R"([{"start_time": 2.0, "mustHitSection": true, "notes": [{"note_id": 2, "start_time": 2.0}]}],)"
    R"([{"start_time": 3.0, "mustHitSection": true, "notes": [{"note_id": 3, "start_time": 3.0}]}])"
    R"(]}]})";

// A song's chart fetched from the local backend lands in the data folder's cache, and the song
// then plays from it: the chart reader prefers the cache to the built-in chart.
TEST(DownloadedChart, AChartFromTheBackendIsTheOneThatPlays) {
  testsupport::TestFolder folder;
  std::filesystem::create_directories(folder.path() / "charts");
  std::ofstream(folder.path() / "charts/fixture.json") << kServedChart;
  backend::BackendOptions options;
  options.contentDir = folder.path();
  backend::LocalBackend server(options);
  ASSERT_TRUE(server.start());

  SessionWorld w;
  GSHelper::ResetForTests();
  ASSERT_TRUE(server.writeGameSettings(engine::Services::of(w.world()).files.dataFolder()));
  GameConfig::isCallApi = 1;
  // A client made after the settings exist; it takes over from the one made at start-up.
  w.world().createObject("GSRestAPI")->addComponent<GSRestAPI>();
  std::optional<bool> stored;
  GSHelper::Instance()->RQGetSongData("fixture", [&](bool ok) { stored = ok; });
  for (int i = 0; i < 2000 && !stored; ++i) {
    w.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(stored, true);
  server.stop();

  // Stages of the game's content carry no charts of their own; nor does this one now.
  w.controller->mapData->noteDatas.clear();
  w.controller->OnStartAnimationDone();
  w.loadSong(6.0);
  const MusicController& music = *w.controller->musicController;
  EXPECT_EQ(music.levelData.noteCount, 3);
  EXPECT_EQ(music.levelData.chartBpm, 100);
  ASSERT_GT(
      w.framesUntil([&] { return w.controller->gameState == GameState::PRE_GAME_OVER; }, 60 * 12),
      0)
      << "the song plays to its end";
  EXPECT_EQ(w.controller->spawnedBoxCount, 3);
  GSHelper::ResetForTests();
}

}  // namespace
}  // namespace game
