// A data folder that cannot be written, and a progress file that cannot be read: the player is
// told once on screen, the log once, and whatever progress can be read is kept. Settings files
// that cannot be read leave the game on its defaults.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameSetup.h"
#include "app/StoreWarning.h"
#include "engine/assets/Preferences.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Services.h"
#include "src/audio/AudioManager2.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/gameplay/session/GameController.h"
#include "src/ui/Toast.h"
#include "src/ui/ToastManager.h"
#include "tests/support/PlayerBot.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/UiTap.h"

namespace {

int toastsSaying(engine::World& world, const std::string& text) {
  std::vector<game::Toast*> toasts;
  world.findObjectsOfType(toasts, true);
  int n = 0;
  for (const game::Toast* toast : toasts)
    if (toast->infoText == text) ++n;
  return n;
}

TEST(StoreWarning, AnUnwritableDataFolderIsToldOnceOnScreenAndOnceInTheLog) {
  game::AudioManager2::ResetForTests();
  const testsupport::TestFolder folder;
  // A data folder below a plain file cannot be made, even by root.
  std::ofstream(folder.path() / "file") << "x";
  engine::EngineOptions o;
  o.dataDir = folder.path() / "file" / "data";
  engine::LogCapture log;
  engine::Engine engine(o);
  app::setUpGame(engine);
  app::warnWhenProgressIsNotKept(engine);
  ASSERT_TRUE(engine.world().scenes().loadSceneNow("Game"));
  for (int i = 0; i < 30; ++i) {
    game::Prefs::setInt("high_score_test", i);
    game::Prefs::save();
    engine.step(1.0 / 60.0);
  }
  EXPECT_EQ(toastsSaying(engine.world(), app::kProgressNotKeptToast), 1);
  EXPECT_EQ(log.count("keeps preferences in memory only"), 1u);
  EXPECT_EQ(log.count("Preferences not saved"), 0u) << "not again at every save";
}

TEST(StoreWarning, AWritableDataFolderShowsNoToast) {
  game::AudioManager2::ResetForTests();
  const testsupport::TestFolder folder;
  engine::EngineOptions o;
  o.dataDir = folder.path() / "data";
  engine::Engine engine(o);
  app::setUpGame(engine);
  app::warnWhenProgressIsNotKept(engine);
  ASSERT_TRUE(engine.world().scenes().loadSceneNow("Game"));
  for (int i = 0; i < 5; ++i) engine.step(1.0 / 60.0);
  EXPECT_EQ(toastsSaying(engine.world(), app::kProgressNotKeptToast), 0);
}

// The game from its first screen over a data folder that `seed` fills, a player tapping on to
// the home screen's play button.
class ProgressOnABadFolder : public ::testing::Test {
 protected:
  void start(const std::function<void(const std::filesystem::path&)>& seed) {
    game::AudioManager2::ResetForTests();
    game::ToastManager::ResetForTests();
    seed(data());
    engine::EngineOptions o;
    o.dataDir = data();
    engine = std::make_unique<engine::Engine>(o);
    app::setUpGame(*engine);
    app::warnWhenProgressIsNotKept(*engine);
    ASSERT_TRUE(engine->world().scenes().loadSceneNow("Loading"));
    ASSERT_TRUE(until([&] { return scene() == "Main"; }, 120));
    frames(5);
    ASSERT_TRUE(testsupport::tapUi(engine->world(), "UI/TouchToStart"));
    ASSERT_TRUE(until([&] { return scene() == "Home"; }, 300));
    frames(60);
  }
  // Where the home screen's play button leads: "Game" (the first game of an install) or
  // "ModeSelect".
  std::string play() {
    testsupport::tapUi(engine->world(), "UI/SafeArea/PlayButton");
    until([&] { return scene() == "Game" || scene() == "ModeSelect"; }, 300);
    return scene();
  }
  std::filesystem::path data() const { return folder.path() / "data"; }
  std::filesystem::path store() const { return data() / engine::Preferences::kDefaultFileName; }
  const std::string& scene() { return engine->world().scenes().activeSceneName(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(1.0 / 60.0);
  }
  bool until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) {
      engine->step(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
  }

  const testsupport::TestFolder folder;
  engine::LogCapture log;
  std::unique_ptr<engine::Engine> engine;
};

// A store of a player well past the first game.
void writeProgress(const std::filesystem::path& data) {
  std::filesystem::create_directories(data);
  engine::Preferences prefs(data / engine::Preferences::kDefaultFileName);
  prefs.setInt(game::PrefKeys::numberTimePlayGame, 7);
  prefs.setInt("high_score_nang-som", 4321);
  ASSERT_TRUE(prefs.save());
}

TEST_F(ProgressOnABadFolder, AFolderThatCannotBeWrittenStillReadsTheProgressThere) {
  start([](const std::filesystem::path& data) {
    writeProgress(data);
    // The journal cannot be made beside the store, as in a folder that cannot be written.
    std::filesystem::create_directories(data / "preferences.db-wal");
  });
  EXPECT_EQ(toastsSaying(engine->world(), app::kProgressNotKeptToast), 1);
  EXPECT_EQ(toastsSaying(engine->world(), app::kProgressUnreadableToast), 0);
  EXPECT_EQ(game::Prefs::getInt("high_score_nang-som"), 4321);
  EXPECT_EQ(play(), "ModeSelect") << "no tutorial again for a player with progress";
  game::Prefs::setInt("high_score_nang-som", 5000);
  EXPECT_EQ(game::Prefs::getInt("high_score_nang-som"), 5000) << "the run's changes, in memory";
  engine->shutdown();
  std::filesystem::remove(data() / "preferences.db-wal");
  EXPECT_EQ(engine::Preferences(store()).getInt("high_score_nang-som"), 4321)
      << "the file is left as it was";
}

TEST_F(ProgressOnABadFolder, AProgressFileThatCannotBeReadIsToldOnceAndKeptAside) {
  const std::string garbage(4096, '\x5a');
  start([&](const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    std::ofstream(data / "preferences.db", std::ios::binary) << garbage;
  });
  EXPECT_EQ(toastsSaying(engine->world(), app::kProgressUnreadableToast), 1);
  EXPECT_EQ(toastsSaying(engine->world(), app::kProgressNotKeptToast), 0);
  const std::filesystem::path aside = engine->services().prefs->movedAsideTo();
  ASSERT_FALSE(aside.empty());
  std::ifstream kept(aside, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
  frames(600);
  EXPECT_EQ(toastsSaying(engine->world(), app::kProgressUnreadableToast), 1) << "once";
}

// Settings files that would each stop every start (nested far deeper than any settings file):
// each is refused with its line in the log, and the game starts and plays on its defaults.
TEST_F(ProgressOnABadFolder, DeepSettingsFilesAreRefusedAndTheGamePlays) {
  const std::string deep = R"({"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  const char* files[] = {"remote_config.json", "ad_network.json", "asset_packs.json"};
  start([&](const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    for (const char* name : files) std::ofstream(data / name, std::ios::binary) << deep;
  });
  for (const char* name : files)
    EXPECT_TRUE(log.contains((data() / name).string() + " is not a JSON object (")) << name;
  EXPECT_EQ(play(), "Game") << "the first game of an install";
  testsupport::PlayerBot player;  // answers the tutorial's prompts
  EXPECT_TRUE(until(
      [&] {
        player.step(engine->world());
        return game::GameController::THIS &&
               game::GameController::THIS->gameState == game::GameState::PLAYING;
      },
      1800));
  for (const auto& line : log.lines()) EXPECT_EQ(line.find("[[[["), std::string::npos);
}

}  // namespace
