#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/platform/ads/ScriptedAdNetwork.h"
#include "engine/platform/analytics/LocalAnalytics.h"
#include "engine/platform/screen/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/serialize/SceneLoader.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/data/SongData.h"
#include "src/data/packs/AssetDeliveryDownload.h"
#include "src/gameplay/session/GameController.h"
#include "src/online/AdsManager.h"

namespace game::testing {

inline constexpr double kFrame = 1.0 / 60.0;

inline std::filesystem::path flowFixture() {
  return std::filesystem::path(RHYTHM_SOURCE_DIR) / "tests/gameplay/flow/fixture";
}

// A headless engine over a data folder of its own; `render` for scenes whose pictures need
// the offscreen renderer.
inline engine::EngineOptions scratchEngineOptions(const std::string& name, bool render) {
  // ctest runs test cases as parallel processes: one data folder per process.
  const auto data = std::filesystem::path(RHYTHM_TEST_BINARY_DIR) / "scratch" /
                    (name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  engine::EngineOptions o;
  o.dataDir = data;
  o.headless = true;
  o.render = render;
  return o;
}

// One catalogue entry of the test run.
struct SongSpec {
  std::string id;
  int week = 0;
  bool builtIn = true;
  std::string weekId;
};

// The game's engine, headless, with the fixture's stages, characters and skins mounted over
// the game's resources, a scripted ad network and a scene table whose loads are only recorded.
class FlowWorld {
 public:
  FlowWorld() : engine_(scratchEngineOptions("flow", false)) {
    AudioManager2::ResetForTests();
    AssetDeliveryDownload::ResetForTests();
    GameConfig::resetToDefaults();
    app::setUpGame(engine_);
    resources().mountFolder("flow-fixture", flowFixture());
    auto network = std::make_unique<engine::ScriptedAdNetwork>();
    ads = network.get();
    engine_.services().ads = std::move(network);
    engine::Screen::of(world()).setSize(540, 960);
    for (const char* name : {"Game", "Home", "LevelSelect", "FlowEvent"})
      world().scenes().registerScene(name, "recorded");
    world().scenes().setBuilder(
        [this](engine::World&, const std::string& name, const std::string&) {
          loadedScenes.push_back(name);
          return true;
        });
  }
  ~FlowWorld() { GameConfig::resetToDefaults(); }

  engine::World& world() { return engine_.world(); }
  engine::Resources& resources() { return *engine_.services().resources; }
  const std::vector<nlohmann::json>& events() {
    return static_cast<engine::LocalAnalytics&>(*engine_.services().analytics).events();
  }
  size_t progressions(const std::string& status) {
    size_t n = 0;
    for (const auto& e : events())
      if (e.value("event", "") == "progression" && e.value("status", "") == status) ++n;
    return n;
  }
  const nlohmann::json* lastProgression(const std::string& status) {
    const nlohmann::json* found = nullptr;
    for (const auto& e : events())
      if (e.value("event", "") == "progression" && e.value("status", "") == status) found = &e;
    return found;
  }

  // A run over the given songs, at `index` of the list.
  LevelController& run(const std::vector<SongSpec>& songs, GameMode mode, int index) {
    auto data = std::make_shared<SongData>();
    for (const auto& spec : songs) {
      auto song = std::make_shared<Song>();
      song->id = spec.id;
      song->songName = spec.id;
      song->singer = "Flow";
      song->week = song->authoredWeek = spec.week;
      song->isIncludeInBuild = spec.builtIn;
      song->weekId = spec.weekId;
      data->listSong.push_back(song);
    }
    auto* controller = world().createObject("Run")->addComponent<LevelController>();
    controller->songData = data;
    controller->UpdateListSong();
    controller->gameMode = mode;
    controller->currentSongId = index;
    controller->scoreWeek = -1;
    return *controller;
  }

  // The play scene's objects; the controller starts its session at the next frame.
  GameController& buildPlayScene() {
    engine::SceneLoader(world()).buildFile((flowFixture() / "PlayScene.json").string());
    GameController* controller = world().findObjectOfType<GameController>();
    EXPECT_NE(controller, nullptr);
    return *controller;
  }

  // The persistent ad manager over the scripted network, started.
  AdsManager& startAds() {
    AdsManager* manager = world().createObject("Ads")->addComponent<AdsManager>();
    frames(2);
    return *manager;
  }

  void frames(int count, double dt = kFrame) {
    for (int i = 0; i < count; ++i) engine_.step(dt);
  }
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
  // Steps frames, leaving real time for the resource thread, until `done` (at most ~10 s).
  bool framesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      frames(1);
    }
    return done();
  }

  engine::ScriptedAdNetwork* ads = nullptr;
  std::vector<std::string> loadedScenes;

 private:
  engine::Engine engine_;
};

}  // namespace game::testing
