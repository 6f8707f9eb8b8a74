#include <SDL2/SDL_keycode.h>

#include "engine/input/Input.h"
#include "engine/serialize/SceneLoader.h"
#include "src/data/LevelController.h"
#include "src/devtools/ConsoleOverlay.h"
#include "tests/devtools/DevtoolsTestWorld.h"

namespace game::testing {
namespace {

class DebugCommands : public DevtoolsWorld {
 protected:
  void SetUp() override {
    DevtoolsWorld::SetUp();
    const engine::Json scene = {
        {"objects",
         {{{"name", "LevelController"},
           {"components", {{{"type", "LevelController"}, {"songData", "res:SongData"}}}}},
          {{"name", "Debug"},
           {"components", {{{"type", "DebugList"}, {"listTestObject", {"@Hidden"}}}}}},
          {{"name", "Hidden"}}}}};
    engine::SceneLoader(world()).build(scene, "debug test");
    frames(1);
  }
};

TEST_F(DebugCommands, StartHidesTestObjectsAndRegistersItsCommands) {
  EXPECT_TRUE(console().hasCommand("kc"));
  EXPECT_TRUE(console().hasCommand("sc"));
  EXPECT_FALSE(world().findObject("Hidden")->activeSelf());
  bool described = false;
  for (const auto& command : console().commands())
    if (command.name == "kc") described = command.description == "Khong chet";
  EXPECT_TRUE(described);
}

TEST_F(DebugCommands, KcSwitchesInvincibilityByTheSignOfItsArgument) {
  struct Case {
    const char* line;
    bool notDie;
  };
  for (const Case& c :
       {Case{"kc 0", true}, Case{"kc -1", false}, Case{"kc 5", true}, Case{"kc -7", false}}) {
    EXPECT_TRUE(console().execute(c.line)) << c.line;
    EXPECT_EQ(GameController::notDie, c.notDie) << c.line;
  }
  EXPECT_FALSE(console().execute("kc many")) << "an argument that is no number is refused";
  EXPECT_FALSE(GameController::notDie);
}

TEST_F(DebugCommands, ScOutsidePlayOnlyFlipsTheSideAndTwiceRestoresIt) {
  LevelController* run = LevelController::ins.get();
  ASSERT_NE(run, nullptr);
  EXPECT_FALSE(run->isSwapCharacter);
  console().execute("sc");
  EXPECT_TRUE(run->isSwapCharacter);
  console().execute("sc");
  EXPECT_FALSE(run->isSwapCharacter);
}

TEST_F(DebugCommands, TheOverlayOpensOnBackquoteAndRunsWhatIsTyped) {
  ConsoleOverlay* overlay = installConsoleOverlay(world());
  ASSERT_NE(overlay, nullptr);
  frames(1);
  EXPECT_FALSE(overlay->isOpen()) << "never open until asked";
  auto& input = engine::Input::of(world());
  input.pressKey(SDLK_BACKQUOTE);
  frames(1);
  input.releaseKey(SDLK_BACKQUOTE);
  ASSERT_TRUE(overlay->isOpen());
  input.typeText("kc 0");
  frames(1);
  input.pressKey(SDLK_RETURN);
  frames(1);
  input.releaseKey(SDLK_RETURN);
  frames(1);
  EXPECT_TRUE(GameController::notDie);
  ASSERT_TRUE(overlay->output);
  EXPECT_NE(overlay->output->text.find("> kc 0"), std::string::npos) << overlay->output->text;
  EXPECT_TRUE(overlay->input->text().empty()) << "the line is cleared for the next command";

  input.typeText("nosuch");
  frames(1);
  input.pressKey(SDLK_RETURN);
  frames(2);
  EXPECT_NE(overlay->output->text.find("nosuch"), std::string::npos);

  input.releaseKey(SDLK_RETURN);
  input.pressKey(SDLK_BACKQUOTE);
  frames(1);
  EXPECT_FALSE(overlay->isOpen());
}

}  // namespace
}  // namespace game::testing
