#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/haptics/Haptics.h"
#include "engine/platform/screen/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/serialize/Template.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameConfig.h"
#include "src/data/Song.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/gameplay/notes/BoxBase.h"
#include "src/gameplay/session/GameController.h"
#include "src/gameplay/stage/MapData.h"
#include "src/ui/motion/ImageAnimate.h"
#include "tests/support/ScratchFolder.h"

namespace game::testing {

inline constexpr double kFrame = 1.0 / 60.0;

inline std::filesystem::path sessionFixture() {
  return std::filesystem::path(RHYTHM_SOURCE_DIR) / "tests/gameplay/fixture";
}

// The fixture play scene: camera at the origin (10 units tall on a 540x960 screen), tap line at
// y 0, lanes at x -1.8, -0.6, 0.6, 1.8 with their spawn row at y 10, the top line at 5 and the
// miss line at -2. The stage is put in place directly, without the stage-loading routine:
// distance 10, speed 8, so a note needs 1.25 s from the spawn row to the line.
class SessionWorld {
 public:
  SessionWorld() : engine_(options()) {
    AudioManager2::ResetForTests();
    GameConfig::resetToDefaults();
    GameController::notDie = false;
    app::setUpGame(engine_);
    engine_.services().resources->mountFolder("session-fixture", sessionFixture() / "resources");
    engine::Screen::of(world()).setSize(540, 960);
    engine::SceneLoader(world()).buildFile((sessionFixture() / "session-scene.json").string());
    controller = world().findObjectOfType<GameController>();
    EXPECT_NE(controller, nullptr);
    frame();  // first frame: without a run the controller loads no stage by itself
    LoadStage();
  }
  ~SessionWorld() {
    GameConfig::resetToDefaults();
    GameController::notDie = false;
  }

  engine::World& world() { return engine_.world(); }
  engine::ScriptedInput& input() { return engine::ScriptedInput::of(world()); }
  engine::Haptics& haptics() { return engine::Haptics::of(world()); }
  HealthBar& health() { return *controller->healthBar; }

  void frame(double dt = kFrame) { engine_.step(dt); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  // Steps until `done` holds, at most `limit` frames; answers the frames taken or -1.
  template <typename F>
  int framesUntil(F done, int limit = 2000) {
    for (int i = 1; i <= limit; ++i) {
      frame();
      if (done()) return i;
    }
    return -1;
  }

  // Play state without the board moving (the lead-in clock stays at 0).
  void playStill() { controller->gameState = GameState::PLAYING; }
  // Play state with the board moving down at boxSpeed from the next frame on.
  void playMoving() {
    controller->gameState = GameState::PLAYING;
    controller->currentTimeMusic = static_cast<float>(controller->timeWaitBeforStart);
  }

  // A note placed directly on the board at (lane's x, y) in board units.
  BoxBase& placeNote(int lane, float y, float size = 1.6f, bool opponent = false) {
    BoxBase* box = controller->GetBoxObject(0, size);
    EXPECT_NE(box, nullptr);
    const float x = controller->defaulBoxPos[static_cast<size_t>(lane)]->localPosition.x;
    ++controller->spawnedBoxCount;
    box->initBox(controller->spawnedBoxCount, 0, 0, 0, {x, y, 0}, lane, lane, opponent, true);
    box->setScaleBox(size, 0);
    box->fixedUpdate();  // settled at once, as after the fixed step that follows a spawn
    box->previousBox = controller->lastBox;
    if (controller->lastBox) controller->lastBox->nextBox = box;
    controller->lastBox = box;
    return *box;
  }

  // Screen pixels of a world point.
  engine::Vector2 screenAt(float x, float y) {
    return controller->mainCamera->worldToScreenPoint({x, y});
  }
  float laneX(int lane) {
    return controller->defaulBoxPos[static_cast<size_t>(lane)]->position().x;
  }

  // Touch steps fed in the next frame.
  void down(int id, float x, float y = 0) { at(engine::ScriptedStep::Kind::TouchDown, id, x, y); }
  void move(int id, float x, float y = 0) { at(engine::ScriptedStep::Kind::TouchMove, id, x, y); }
  void up(int id, float x, float y = 0) { at(engine::ScriptedStep::Kind::TouchUp, id, x, y); }

  // The song clock on the fixture chart with a silent clip of `seconds`; the audio is ready
  // after the next fixed step and then calls startGame(1).
  void loadSong(double seconds = 8.0) {
    auto song = std::make_shared<Song>();
    song->id = "fixture";
    song->hasVocal = false;
    const auto frames = static_cast<size_t>(seconds * 8000);
    controller->mapData->musicInst =
        engine::AudioClip::create("silence", 8000, 1, std::vector<float>(frames, 0.0f));
    MusicController& music = *controller->musicController;
    music.Init(song, controller->CreateMusicSession());
    music.LoadMusic(song);
  }
  bool musicPlaying() { return controller->musicController->musicPlayer->instSource->isPlaying(); }

  GameController* controller = nullptr;

 private:
  void LoadStage() {
    auto stage = engine_.services().resources->load<engine::Template>("maps/fixture");
    ASSERT_TRUE(stage);
    engine::GameObject* made = stage->instantiate(world(), &controller->background->transform());
    ASSERT_NE(made, nullptr);
    controller->mapData = made->getComponent<MapData>();
    std::vector<ImageAnimate*> receptors;
    controller->tTapArea->gameObject().getComponentsInChildren(receptors, true);
    for (ImageAnimate* r : receptors) controller->listTouchEffect.push_back(r);
    controller->distanceMoving = 10;
    controller->ChangeSpeed(8);
    controller->healthBar->Reset(*controller->mapData);
    controller->isStageLoaded = true;
  }

  void at(engine::ScriptedStep::Kind kind, int id, float x, float y) {
    engine::ScriptedStep step;
    step.kind = kind;
    step.touchId = id;
    step.position = screenAt(x, y);
    input().atFrame(world().time().frameCount + 1, step);
  }

  static engine::EngineOptions options() {
    const auto data = testsupport::processFolder("scratch", "session", false);
    engine::EngineOptions o;
    o.dataDir = data;
    o.render = false;
    return o;
  }

  engine::Engine engine_;
};

}  // namespace game::testing
