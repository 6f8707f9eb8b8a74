#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/RunSetup.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/ads/ScriptedAdNetwork.h"
#include "engine/platform/analytics/LocalAnalytics.h"
#include "engine/platform/screen/Screen.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RenderSystem.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/data/SongData.h"
#include "src/data/packs/AssetDeliveryDownload.h"
#include "src/gameplay/dialog/Dialog.h"
#include "src/gameplay/notes/BoxBase.h"
#include "src/gameplay/session/GameController.h"
#include "src/online/AdsManager.h"
#include "tests/support/PlayerBot.h"
#include "tests/support/ScratchFolder.h"

namespace game::testing {

inline constexpr double kFrame = 1.0 / 60.0;

inline std::filesystem::path flowFixture() {
  return std::filesystem::path(RHYTHM_SOURCE_DIR) / "tests/gameplay/flow/fixture";
}

// An emptied folder of the test's own (not created).
inline std::filesystem::path scratchFolder(const std::string& name) {
  return testsupport::processFolder("scratch", name, false);
}

// A headless engine over a data folder of its own; `render` for scenes whose pictures need
// the offscreen renderer.
inline engine::EngineOptions scratchEngineOptions(const std::string& name, bool render) {
  engine::EngineOptions o;
  o.dataDir = scratchFolder(name);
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

// The real "Game" scene, started from the command line as the program does, drawn offscreen
// on request.
class PlayScene {
 public:
  explicit PlayScene(std::vector<std::string> args,
                     engine::AdFormat filled = engine::AdFormat::Banner)
      : engine_(scratchEngineOptions("play", true)) {
    AudioManager2::ResetForTests();
    AssetDeliveryDownload::ResetForTests();
    GameConfig::resetToDefaults();
    app::setUpGame(engine_);
    auto network = std::make_unique<engine::ScriptedAdNetwork>();
    ads = network.get();
    ads->setFill(filled, true);
    engine_.services().ads = std::move(network);
    engine::Screen::of(world()).setSize(540, 960);
    app::Options parsed;
    std::string error;
    EXPECT_TRUE(app::parseOptions(args, parsed, error)) << error;
    EXPECT_TRUE(app::startRun(world(), parsed, error)) << error;
    EXPECT_TRUE(world().scenes().loadSceneNow("Game"));
    controller = GameController::THIS.get();
    EXPECT_NE(controller, nullptr);
  }
  ~PlayScene() { GameConfig::resetToDefaults(); }

  engine::World& world() { return engine_.world(); }
  GameController& c() { return *controller; }

  // One frame; real time passes too, for the audio decoder and the resource thread.
  void frame() {
    std::this_thread::sleep_for(std::chrono::microseconds(300));
    engine_.step(kFrame);
  }
  // Frames until `done`, at most `seconds` of game time; false when it never came.
  template <typename F>
  bool until(F done, double seconds, bool tapNotes = false) {
    for (double t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      if (tapNotes) tapDueNotes();
      if (answerDialogues) tapOpenDialogue();
      frame();
    }
    return done();
  }
  void seconds(double s) {
    until([] { return false; }, s);
  }

  // A player who taps every player note as it reaches the tap line, holding long ones.
  void tapDueNotes() { bot_.tapDueNotes(world(), c()); }

  // Presses a real button as a player would: a scripted touch (finger `touchId`) at the centre
  // of its rectangle on screen, then a few frames. False when the button is not on screen.
  bool press(const engine::GameObject* button, int touchId = 0) {
    const engine::Graphic* graphic = button != nullptr && button->activeInHierarchy()
                                         ? button->getComponent<engine::Graphic>()
                                         : nullptr;
    if (graphic == nullptr) return false;
    const engine::Rect r = graphic->screenRect();
    if (r.width <= 0 || r.height <= 0) return false;
    engine::ScriptedInput::of(world()).tap(world().time().frameCount + 1,
                                           {r.x + r.width / 2, r.y + r.height / 2}, touchId);
    for (int i = 0; i < 3; ++i) frame();
    return true;
  }
  bool press(const std::string& path, int touchId = 0) {
    return press(world().find(path), touchId);
  }

  std::filesystem::path dataFolder() { return engine_.services().files.dataFolder(); }
  engine::DebugConsole& console() { return engine_.services().console; }
  // The status of the newest analytics progression event; empty when none was sent.
  std::string lastProgressionStatus() {
    std::string status;
    for (const auto& e :
         static_cast<engine::LocalAnalytics&>(*engine_.services().analytics).events())
      if (e.value("event", "") == "progression") status = e.value("status", "");
    return status;
  }
  // A player who taps an open dialogue box (the story's stage dialogue, the tutorial's
  // prompts) every few frames: the first tap ends the typing, the next one moves on.
  void tapOpenDialogue() { bot_.tapOpenDialogue(world()); }
  bool answerDialogues = true;

  // Draws the current state offscreen, writes it as PNG and hands back its pixels.
  bool screenshot(const std::string& path, engine::PixelImage& pixels) {
    engine::Renderer* renderer = engine::RenderSystem::of(world()).renderer();
    return engine_.saveScreenshot(path) && renderer != nullptr && renderer->readPixels(pixels);
  }

  engine::ScriptedAdNetwork* ads = nullptr;
  GameController* controller = nullptr;

 private:
  engine::Engine engine_;
  testsupport::PlayerBot bot_;
};

inline bool active(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeInHierarchy();
}

}  // namespace game::testing
