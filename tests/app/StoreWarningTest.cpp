// A data folder that cannot be written: the player is told once on screen, the log once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/StoreWarning.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "src/audio/AudioManager2.h"
#include "src/data/PrefsSystem.h"
#include "src/ui/Toast.h"
#include "tests/support/ScratchFolder.h"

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

}  // namespace
