/*
 * Starts a whole engine for one stage test and builds content templates in it while watching the
 * log. The constructor points the engine at a scratch data folder and the source tree's content
 * folder, then registers loaders and component types, so a template can be loaded as soon as it
 * returns. Tests either call instantiateClean, which covers load, build and first frames, or drive
 * time themselves with step.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/Template.h"
#include "engine/ui/UiCall.h"
#include "src/audio/AudioManager2.h"
#include "src/audio/SoundRegistration.h"
#include "src/data/DataComponents.h"
#include "src/data/SongData.h"
#include "src/gameplay/GameplayComponents.h"
#include "src/gameplay/stage/StageComponents.h"
#include "src/song/SongComponents.h"
#include "src/ui/ScreenFlowRegistration.h"
#include "src/ui/UiKitComponents.h"
#include "tests/support/ScratchFolder.h"

namespace game::stagetest {

// Collects warnings and errors while it lives.
struct ProblemLog : engine::LogCapture {
  ProblemLog() : engine::LogCapture(spdlog::level::warn) {}
};

// An engine over the checked-in content, headless with an offscreen renderer (pictures need
// one to decode), with every component type the game registers.
struct StageEngine {
  std::filesystem::path dataDir;
  std::unique_ptr<engine::Engine> engine;

  StageEngine() {
    dataDir = testsupport::processFolder("scratch", "stage-data");
    AudioManager2::ResetForTests();
    engine::EngineOptions options;
    options.headless = true;
    options.render = true;
    options.dataDir = dataDir;
    options.contentDir = std::filesystem::path(RHYTHM_SOURCE_DIR) / "content";
    engine = std::make_unique<engine::Engine>(options);
    auto& registry = world().system<engine::ComponentRegistry>();
    registerCatalogueLoader(resources());
    registerStageResources(resources());
    registerDataComponents(registry);
    registerSongComponents(registry);
    registerSoundComponents(registry);
    registerGameplayComponents(registry);
    registerUiKitComponents(registry, engine::UiActions::of(world()));
    registerScreenFlow(world());
  }
  ~StageEngine() {
    // The engine goes first, so its objects are gone before the audio manager is reset and the
    // data folder deleted.
    engine.reset();
    AudioManager2::ResetForTests();
    // With an error code remove_all does not throw on a file system error; an exception leaving a
    // destructor would end the test program.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  engine::World& world() { return engine->world(); }
  engine::Resources& resources() { return *engine->services().resources; }
  // Time is simulated: at the default dt, step(30) advances half a second however long it really
  // takes.
  void step(int frames = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) engine->step(dt);
  }
  // Builds the template and runs two frames; every warning or error on the way is a fault.
  engine::GameObject* instantiateClean(const std::string& path) {
    // Declared before the load, so problems met while loading count too.
    ProblemLog problems;
    auto tpl = resources().load<engine::Template>(path);
    EXPECT_TRUE(tpl) << path;
    if (!tpl) return nullptr;
    engine::GameObject* root = tpl->instantiate(world());
    step(2);
    EXPECT_EQ(problems.lines(), std::vector<std::string>{}) << path;
    return root;
  }
};

}  // namespace game::stagetest
