/*
 * Boots the game headless through its real start-up, loads the Game scene and checks it in two
 * ways: played for some seconds up to the running song, and right after loading for the references
 * the scene has to set. A log sink collects problems from before the engine exists until after it
 * is gone, so start-up and shutdown messages land in it too. Frames advance by a fixed simulated
 * step with a short real pause, which gives the loading threads time to finish.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"
#include "src/foundation/GameUtils.h"
#include "src/gameplay/dialog/Dialog.h"
#include "src/gameplay/effects/TouchEffect.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/gameplay/hud/GameOverController.h"
#include "src/gameplay/hud/MusicTimeBar.h"
#include "src/gameplay/hud/ReplayGame.h"
#include "src/gameplay/hud/ZemboGameResult.h"
#include "src/gameplay/session/GameController.h"
#include "tests/support/ScratchFolder.h"

namespace game {
namespace {

// Keeps the warnings and errors of the engine logger with their level.
class ProblemSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  // Returns a copy made under the lock, since a loading thread may log while the test reads.
  std::vector<std::string> errors() {
    std::lock_guard lock(mutex_);
    return errors_;
  }
  std::vector<std::string> warnings() {
    std::lock_guard lock(mutex_);
    return warnings_;
  }

 protected:
  // The base class calls this with mutex_ already held, so locking it here again would deadlock.
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The payload is a view that is valid only during this call and need not end in a null
    // character, so it is copied by length.
    const std::string text(msg.payload.data(), msg.payload.size());
    // Critical messages rank above err and count as errors; levels below warn are dropped.
    if (msg.level >= spdlog::level::err)
      errors_.push_back(text);
    else if (msg.level == spdlog::level::warn)
      warnings_.push_back(text);
  }
  void flush_() override {}

 private:
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
};

// The play scene built headless through the game's start-up registrations, with the run the
// scene itself carries (its first story song).
class GameScene : public ::testing::Test {
 protected:
  // The sink goes in before the engine is built, so problems during set-up are recorded as well.
  void SetUp() override {
    AudioManager2::ResetForTests();
    engine::logger()->sinks().push_back(problems);
    engine = std::make_unique<engine::Engine>(options());
    app::setUpGame(*engine);
  }
  void TearDown() override {
    // The engine goes first, while the sink is still attached. The logger outlives the test, so a
    // sink left in it would keep collecting in the tests that follow.
    engine.reset();
    auto& sinks = engine::logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), problems), sinks.end());
  }

  static engine::EngineOptions options() {
    const auto data = testsupport::processFolder("scratch", "game-scene", false);
    engine::EngineOptions o;
    o.dataDir = data;
    return o;
  }

  // Frames with a little real time between them, for the loads that run on threads. The
  // story's stage dialogue in front of the song is tapped away.
  void frames(int count) {
    // Looks for a dialogue on frames 0, 8, 16 and so on, which leaves each scripted tap time to
    // play out before the next. A call with 240 covers 4 simulated seconds and at least 0.24 real
    // ones.
    for (int i = 0; i < count; ++i) {
      if (i % 8 == 0) tapOpenDialogue();
      engine->step(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void tapOpenDialogue() {
    engine::World& world = engine->world();
    std::vector<Dialog*> dialogs;
    world.findObjectsOfType(dialogs);
    for (Dialog* d : dialogs) {
      const auto* box = d->getComponentInChildren<engine::Image>();
      // A dialogue that is closed, has no image or has not been laid out yet offers no point to
      // tap; it is tried again on a later call.
      if (d->isClosed() || box == nullptr || box->screenRect().width <= 0) continue;
      // Scheduled for the next frame, because the current one has already read its input.
      engine::ScriptedInput::of(world).tap(world.time().frameCount + 1, box->screenRect().center(),
                                           9, 1);
      // One dialogue per call is enough, as they are tapped away in turn.
      return;
    }
  }

  std::shared_ptr<ProblemSink> problems = std::make_shared<ProblemSink>();
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(GameScene, LoadsAndStartsWithoutAnyLoggedError) {
  ASSERT_TRUE(engine->world().scenes().loadSceneNow("Game"));
  frames(240);
  // Comparing with an empty list instead of checking empty() makes a failure print the messages.
  EXPECT_EQ(problems->errors(), std::vector<std::string>{});
  for (const std::string& warning : problems->warnings()) ADD_FAILURE() << "warning: " << warning;

  ASSERT_TRUE(GameStatic::ins);
  EXPECT_EQ(GameStatic::ins->currentScreen, ScreenType::GAME_SCREEN);
  GameController* controller = GameController::THIS.get();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(GameStatic::ins->gameController.get(), controller);
  EXPECT_TRUE(controller->isStageLoaded);
  EXPECT_TRUE(controller->mapData);
  EXPECT_TRUE(controller->tTapArea);
  EXPECT_GT(controller->distanceMoving, 0.0f);
  EXPECT_GT(controller->boxSpeed, 0.0f);
  // A short note stays touchable down to its own height below the tap line, so the miss line
  // sits below the tallest short note's reach.
  ASSERT_TRUE(controller->bottom1Transform);
  // How far a note may fall below the tap line before it counts as missed. It must exceed both the
  // height of a short note and the touch tolerance at the current speed, or a note could be missed
  // while it can still be hit.
  const float missDepth = controller->TapLineY() - controller->bottom1Transform->position().y;
  EXPECT_GT(missDepth, GameController::DEFAULT_BOX_SIZE_OF_NOTE_SINGLE);
  EXPECT_GT(missDepth, GameConfig::touchLineTolerance * controller->GetSpeedRate());

  // The intro runs, then the countdown, then play with the HUD up.
  for (int i = 0; i < 20 && controller->gameState != GameState::PLAYING; ++i) frames(60);
  // The loop above waits at most 20 rounds of 60 frames, or 20 simulated seconds, so a scene that
  // never starts fails here and does not hang.
  EXPECT_EQ(controller->gameState, GameState::PLAYING);
  ASSERT_TRUE(controller->gameUI && controller->gameUI->textInfo);
  EXPECT_NE(controller->gameUI->textInfo->text.find("Bài Khởi Động"), std::string::npos);
  EXPECT_TRUE(controller->gameUI->textInfo->gameObject().activeInHierarchy());
  EXPECT_FALSE(controller->gameUI->gButtonSkip->activeSelf());

  // Once the music runs, the time bar follows it.
  frames(240);
  engine::GameObject* barObject = engine->world().find("HUD/SafeArea/MusicTimeBar");
  ASSERT_NE(barObject, nullptr);
  const auto* bar = barObject->getComponent<MusicTimeBar>();
  ASSERT_NE(bar, nullptr);
  const float length = controller->musicController->musicPlayer->GetLength();
  const float played = controller->musicController->GetCurrentTimePlay();
  ASSERT_GT(played, 0.0f);
  // The slider runs from 0 to 1, so the tolerance is 2 percent of the song's length.
  EXPECT_NEAR(bar->sliderTime->value(), played / length, 0.02f);
  // The time left is rounded up: 61.2 seconds left shows as 62, and zero appears only when the
  // song is over.
  EXPECT_EQ(bar->txtTimeLeft->text,
            GameUtils::FormatClockTime(static_cast<int>(std::ceil(length - played))));
  EXPECT_FALSE(bar->txtTime->gameObject().activeSelf()) << "not running in the editor";
  EXPECT_EQ(problems->errors(), std::vector<std::string>{});
}

// No frame is stepped here, so the values are those the scene itself sets and not ones filled in
// during play.
TEST_F(GameScene, SetsEverySceneFieldOfThePlaySession) {
  ASSERT_TRUE(engine->world().scenes().loadSceneNow("Game"));
  GameController* controller = GameController::THIS.get();
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(controller->boxsContainer);
  EXPECT_TRUE(controller->boxSquareTemplate);
  EXPECT_TRUE(controller->boxSquareLongTemplate);
  ASSERT_TRUE(controller->touchEffectTemplate);
  // A template has no components to look at directly, so one burst is created to inspect its
  // effect.
  engine::GameObject* burst = controller->touchEffectTemplate->instantiate(engine->world());
  ASSERT_NE(burst, nullptr);
  const auto* effect = burst->getComponent<TouchEffect>();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->particle);
  EXPECT_EQ(effect->colorLane.size(), 4u) << "one colour per lane";
  ASSERT_EQ(controller->defaulBoxPos.size(), 4u);
  // Starts left of the lanes so that the first comparison passes; after that each lane must lie
  // strictly right of the one before.
  float previousX = -100;
  for (const auto& lane : controller->defaulBoxPos) {
    ASSERT_TRUE(lane);
    EXPECT_GT(lane->position().x, previousX) << "lanes left to right";
    previousX = lane->position().x;
    // orthographicSize is half the height of the view, which makes it the top edge for a camera at
    // y 0.
    EXPECT_GT(lane->position().y, controller->mainCamera->orthographicSize)
        << "the spawn row is above the top of the screen";
  }
  EXPECT_TRUE(controller->mainCamera);
  EXPECT_TRUE(controller->musicController);
  EXPECT_TRUE(controller->musicController->musicPlayer);
  EXPECT_TRUE(controller->bottom1Transform);
  EXPECT_TRUE(controller->topTransform);
  EXPECT_TRUE(controller->gDefaultTapArea);
  EXPECT_TRUE(controller->background);
  EXPECT_TRUE(controller->healthBar);
  // Stops the test here if it is missing, because the next line dereferences it.
  ASSERT_TRUE(controller->gameUI);

  const GameUI& ui = *controller->gameUI;
  EXPECT_TRUE(ui.gStartGameCountDown);
  EXPECT_EQ(ui.listCountDown.size(), 4u);
  EXPECT_TRUE(ui.textInfo);
  EXPECT_TRUE(ui.gButtonSkip);
  EXPECT_FALSE(ui.listStartGame.empty());
  ASSERT_TRUE(ui.gReplayScreen);
  ASSERT_TRUE(ui.gGameResult);
  ASSERT_TRUE(ui.gGameOver);
  EXPECT_EQ(problems->errors(), std::vector<std::string>{});
  const auto* replay = ui.gReplayScreen->getComponent<ReplayGame>();
  ASSERT_NE(replay, nullptr);
  EXPECT_TRUE(replay->txtCountDown);
  const auto* result = ui.gGameResult->getComponent<ZemboGameResult>();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->txtResult);
  EXPECT_TRUE(result->banner);
  const auto* over = ui.gGameOver->getComponent<GameOverController>();
  ASSERT_NE(over, nullptr);
  EXPECT_FALSE(over->listGameOverObject.empty());
}

}  // namespace
}  // namespace game
