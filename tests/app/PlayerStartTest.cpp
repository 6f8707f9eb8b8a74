#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "src/audio/AudioManager2.h"
#include "src/data/LevelController.h"
#include "src/foundation/Singleton.h"
#include "src/gameplay/session/GameController.h"
#include "src/ui/AlphaLoading.h"
#include "src/ui/ToastManager.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/UiTap.h"

namespace {

// The game from the first loading screen on, headless, driven by taps on the real buttons.
class PlayerStart : public ::testing::Test {
 protected:
  void SetUp() override {
    game::AudioManager2::ResetForTests();
    game::ToastManager::ResetForTests();
    app::setUpGame(engine);
    ASSERT_TRUE(world().scenes().loadSceneNow("Loading"));
  }

  static engine::EngineOptions options() {
    engine::EngineOptions o;  // headless: drawn offscreen, only when asked
    o.dataDir = testsupport::processFolder("scratch", "player-start", false);
    return o;
  }

  engine::World& world() { return engine.world(); }
  const std::string& scene() { return world().scenes().activeSceneName(); }
  // Frames with a little real time between them, for the loads that run on threads.
  bool framesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine.step(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
  }
  bool reach(const std::string& name, int limit = 240) {
    return framesUntil([&] { return scene() == name; }, limit);
  }
  void frames(int count) {
    framesUntil([] { return false; }, count);
  }
  void tap(const std::string& path) { ASSERT_TRUE(testsupport::tapUi(world(), path)) << path; }

  engine::LogCapture log;
  engine::Engine engine{options()};
};

TEST_F(PlayerStart, LoadingMainHomeGameAndBackToHomeByTaps) {
  ASSERT_TRUE(reach("Main", 30)) << "the first loading screen goes on to the title";
  EXPECT_FALSE(game::AlphaLoading::HasInstance()) << "start-up shows no overlay";
  frames(5);

  tap("UI/TouchToStart");
  frames(3);
  EXPECT_TRUE(game::AlphaLoading::HasInstance()) << "the transition starts the overlay";
  ASSERT_TRUE(reach("Home", 180));
  frames(60);
  EXPECT_FALSE(game::AlphaLoading::HasInstance()) << "the home screen ends the overlay";

  tap("UI/SafeArea/PlayButton");
  ASSERT_TRUE(reach("Game", 240));
  ASSERT_TRUE(game::LevelController::ins);
  EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::StoryMode);
  // The first story song opens with its stage dialogue; the player taps through it.
  ASSERT_TRUE(framesUntil(
      [&] {
        if (world().time().frameCount % 8 == 0)
          testsupport::tapUi(world(), "Background/Stage/Dialogue/Box");
        return game::GameController::THIS &&
               game::GameController::THIS->gameState == game::GameState::PLAYING;
      },
      1800));
  EXPECT_FALSE(game::AlphaLoading::HasInstance()) << "the play scene ended the overlay";

  tap("HUD/PauseButton");
  frames(10);
  tap("HUD/PausePanel/Box/ExitButton");
  ASSERT_TRUE(reach("Home", 600)) << "a story run leaves to the home screen";
  frames(90);
  EXPECT_FALSE(game::AlphaLoading::HasInstance()) << "nothing stays behind the overlay";
  EXPECT_FALSE(log.contains("is not in the scene table"));
}

}  // namespace
