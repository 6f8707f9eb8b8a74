/*
 * Loads the devtools scenes by name and checks what each one sets going over the next few frames.
 * The fixture adds a TestMap reset to the shared set-up, so a stage kept by one test cannot reach
 * the next.
 */
#include "engine/serialize/Template.h"
#include "src/data/DataHooks.h"
#include "src/data/LevelController.h"
#include "src/devtools/TestMap.h"
#include "src/gameplay/stage/Character.h"
#include "tests/devtools/DevtoolsTestWorld.h"

namespace game::testing {
namespace {

class TestScenes : public DevtoolsWorld {
 protected:
  void SetUp() override {
    DevtoolsWorld::SetUp();
    TestMap::ResetForTests();
  }
};

TEST_F(TestScenes, TestMapStartsAFreePlayRunOfItsStageAndPlaysOnIt) {
  ASSERT_TRUE(world().scenes().loadSceneNow("TestMap"));
  // With no hook set the stage becomes null and the assertion below reports it, instead of an
  // empty function being called.
  const auto stage = DataHooks::get()->testStage ? DataHooks::get()->testStage() : nullptr;
  ASSERT_NE(stage, nullptr) << "stage loading sees the test stage while the scene lives";
  frames(1);
  LevelController* run = LevelController::ins.get();
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->gameMode, GameMode::FreePlay);
  ASSERT_NE(run->GetCurrentSong(), nullptr);
  EXPECT_EQ(run->GetCurrentSong()->id, "nang-som");
  frames(2);
  EXPECT_EQ(world().scenes().activeSceneName(), "Game");
  EXPECT_EQ(DataHooks::get()->testStage(), stage)
      << "it outlives its scene, so the play scene's stage loading still finds it";
}

TEST_F(TestScenes, TestCharacterSceneHoldsOneDrivableCharacter) {
  ASSERT_TRUE(world().scenes().loadSceneNow("TestCharacter"));
  frames(2);
  std::vector<Character*> characters;
  world().findObjectsOfType<Character>(characters);
  EXPECT_EQ(characters.size(), 1u);
  // The capture predates the engine, so errors logged during set-up count here too.
  EXPECT_EQ(log.count("[error]"), 0u);
}

}  // namespace
}  // namespace game::testing
