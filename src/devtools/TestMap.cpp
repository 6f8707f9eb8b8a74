/*
 * Plays a chosen stage by way of the normal game scene. The hook set in awake offers the stage to
 * the loading code, and start then begins the run and changes scene.
 */
#include "src/devtools/TestMap.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"
#include "src/data/DataHooks.h"
#include "src/data/LevelController.h"

namespace game {

void TestMap::fields(engine::Fields& f) { f("mapData", mapData); }

void TestMap::awake() {
  SingletonComponent<TestMap>::awake();
  // The base may destroy this object in its awake; it must not set the hook then.
  if (isDestroyed()) return;
  world().system<DataHooks>().testStage = [] {
    TestMap* holder = instance.get();
    return holder ? holder->mapData : nullptr;
  };
}

void TestMap::onDestroy() {
  // Only the current instance clears the hook, so another one going away leaves it in place.
  if (instance.get() == this) world().system<DataHooks>().testStage = nullptr;
}

// Stages are named by their file ("maps/nang-som"), which is the song they belong to.
std::string TestMap::stageName() const {
  return mapData ? std::filesystem::path(mapData->file()).stem().string() : std::string{};
}

void TestMap::start() {
  if (!mapData) return;
  LevelController* run = LevelController::ins.get();
  if (run == nullptr) {
    engine::logError("TestMap needs a LevelController in its scene");
    return;
  }
  run->StartGame(GameMode::FreePlay, stageName(), false);
  world().scenes().loadScene("Game");
}

}  // namespace game
