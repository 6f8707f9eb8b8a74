/*
 * Tests the debug commands kc and sc and the overlay through which they are typed. The fixture
 * builds a small scene from JSON with a run controller, a DebugList and an object for it to hide,
 * then runs one frame so that the commands are registered. Most tests call the console directly;
 * the overlay test sends scripted keys and text instead.
 */
#include <SDL2/SDL_keycode.h>

#include "engine/input/ScriptedInput.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/data/LevelController.h"
#include "src/devtools/ConsoleOverlay.h"
#include "tests/devtools/DevtoolsTestWorld.h"

namespace game::testing {
namespace {

class DebugCommands : public DevtoolsWorld {
 protected:
  void SetUp() override {
    DevtoolsWorld::SetUp();
    // "@Hidden" refers to an object that comes later in the same scene.
    const engine::Json scene = {
        {"objects",
         {{{"name", "LevelController"},
           {"components", {{{"type", "LevelController"}, {"songData", "res:SongData"}}}}},
          {{"name", "Debug"},
           {"components", {{{"type", "DebugList"}, {"listTestObject", {"@Hidden"}}}}}},
          {{"name", "Hidden"}}}}};
    for (engine::GameObject* root : engine::SceneLoader(world()).build(scene, "debug test"))
      if (root->name() == "Hidden") hidden = root;
    // DebugList does its work at start, so neither the commands nor the hiding can be checked
    // before a frame has run.
    frames(1);
  }
  engine::Ref<engine::GameObject> hidden;
};

TEST_F(DebugCommands, StartHidesTestObjectsAndRegistersItsCommands) {
  EXPECT_TRUE(console().hasCommand("kc"));
  EXPECT_TRUE(console().hasCommand("sc"));
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->activeSelf());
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
  // Zero counts as positive, so 0 and 5 switch it on while -1 and -7 switch it off. The results
  // alternate, so each row after the first has to change the flag.
  for (const Case& c :
       {Case{"kc 0", true}, Case{"kc -1", false}, Case{"kc 5", true}, Case{"kc -7", false}}) {
    EXPECT_TRUE(console().execute(c.line)) << c.line;
    EXPECT_EQ(GameController::notDie, c.notDie) << c.line;
  }
  EXPECT_FALSE(console().execute("kc many")) << "an argument that is no number is refused";
  // The last row left the flag off, and the refused line must not have turned it on.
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
  auto& script = engine::ScriptedInput::of(world());
  // Scripted input is tied to a frame number, so it is aimed at the coming frame, and the
  // frames(2) after it runs past that point.
  const auto next = [&] { return world().time().frameCount + 1; };
  script.keyPress(next(), SDLK_BACKQUOTE);
  frames(2);
  ASSERT_TRUE(overlay->isOpen());
  script.text(next(), "kc 0");
  frames(2);
  script.keyPress(next(), SDLK_RETURN);
  frames(2);
  EXPECT_TRUE(GameController::notDie);
  ASSERT_TRUE(overlay->output);
  // The overlay repeats the entered line in its output with "> " in front.
  EXPECT_NE(overlay->output->text.find("> kc 0"), std::string::npos) << overlay->output->text;
  EXPECT_TRUE(overlay->input->text().empty()) << "the line is cleared for the next command";

  script.text(next(), "nosuch");
  frames(2);
  script.keyPress(next(), SDLK_RETURN);
  frames(2);
  EXPECT_NE(overlay->output->text.find("nosuch"), std::string::npos) << overlay->output->text;

  // The same key closes the overlay. Had one of the commands closed it already, this press would
  // open it again and the check below would fail.
  script.keyPress(next(), SDLK_BACKQUOTE);
  frames(2);
  EXPECT_FALSE(overlay->isOpen());
}

}  // namespace
}  // namespace game::testing
