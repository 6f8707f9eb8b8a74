#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "src/audio/AudioManager2.h"
#include "src/gameplay/session/GameController.h"
#include "src/ui/ToastManager.h"
#include "tests/support/PlayerBot.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/UiTap.h"

namespace testsupport {

// The whole game, headless over a scratch data folder of its own, stepped frame by frame with a
// scripted player (due notes and open dialogues are tapped) for walks through the real scenes.
class GameWalk : public ::testing::Test {
 protected:
  explicit GameWalk(const std::string& folder) : engine(options(folder)) {}

  void SetUp() override {
    game::AudioManager2::ResetForTests();
    game::ToastManager::ResetForTests();
    app::setUpGame(engine);
  }

  static engine::EngineOptions options(const std::string& folder) {
    engine::EngineOptions o;  // headless: drawn offscreen, only when asked
    o.dataDir = processFolder("scratch", folder, false);
    return o;
  }

  engine::World& world() { return engine.world(); }
  const std::string& scene() { return world().scenes().activeSceneName(); }
  // Frames with a little real time between them, for the loads that run on threads.
  bool framesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      player.step(world());
      engine.step(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
  }
  bool reach(const std::string& name, int limit = 300) {
    return framesUntil([&] { return scene() == name; }, limit);
  }
  void frames(int count) {
    framesUntil([] { return false; }, count);
  }
  // Once the notes run, out of play through the pause panel's exit button.
  void leavePlayThroughPause() {
    ASSERT_TRUE(framesUntil(
        [] {
          return game::GameController::THIS &&
                 game::GameController::THIS->gameState == game::GameState::PLAYING;
        },
        1800));
    ASSERT_TRUE(tapUi(world(), "HUD/SafeArea/PauseButton"));
    frames(14);
    ASSERT_TRUE(tapUi(world(), "HUD/SafeArea/PausePanel/Box/ExitButton"));
    frames(4);
  }

  engine::LogCapture log;
  PlayerBot player;
  engine::Engine engine;
};

}  // namespace testsupport
