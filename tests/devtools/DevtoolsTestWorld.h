/*
 * Gives each devtools test a freshly set-up engine. SetUp resets static state that would otherwise
 * carry over from the previous test, then app::setUpGame prepares the engine; tests load scenes
 * through world() and advance time with frames(). Derived fixtures that override SetUp have to
 * call this one as well.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Services.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameConfig.h"
#include "src/devtools/DebugList.h"
#include "src/gameplay/session/GameController.h"
#include "tests/support/ScratchFolder.h"

namespace game::testing {

inline constexpr double kFrame = 1.0 / 60.0;

// The game's engine, headless with an offscreen renderer (pictures load), over a scratch folder.
class DevtoolsWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioManager2::ResetForTests();
    DebugList::ResetForTests();
    GameConfig::resetToDefaults();
    GameController::notDie = false;
    app::setUpGame(engine);
  }
  void TearDown() override { GameController::notDie = false; }

  static engine::EngineOptions options() {
    engine::EngineOptions o;
    o.dataDir = testsupport::processFolder("scratch", "devtools", false);
    o.headless = true;
    return o;
  }

  engine::World& world() { return engine.world(); }
  engine::DebugConsole& console() { return engine::Services::of(world()).console; }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.step(kFrame);
  }

  // Declared before the engine, so it is built first and destroyed last and also covers the
  // engine's construction and destruction.
  engine::LogCapture log;
  engine::Engine engine{options()};
};

}  // namespace game::testing
