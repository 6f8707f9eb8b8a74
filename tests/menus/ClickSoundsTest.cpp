// Buttons and panels sound as a player presses and opens them, on the real scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "src/data/PlayCounter.h"
#include "src/devtools/UnusedComponents.h"
#include "tests/menus/MenuChecks.h"
#include "tests/menus/MenuGameWalk.h"
#include "tests/support/UiTap.h"

namespace {

namespace fs = std::filesystem;

// Taps real buttons by their scene path and checks which effects the sound manager is playing a
// few frames later.
class ClickSounds : public testsupport::MenuGameWalk {
 protected:
  ClickSounds() : MenuGameWalk("click-sounds") {}

  static bool sounds(const std::string& effect) { return testsupport::effectSounding(effect); }
  // Used in failure text, to show what was playing instead of the expected effect.
  static std::string list() {
    std::string all;
    for (const std::string& name : testsupport::soundingEffects()) all += name + " ";
    return all;
  }
  // Presses a button and waits until its effect has started, and the one before has ended.
  void press(const std::string& path, const std::string& effect) {
    // The pause lets the previous effect end. Vibration and Delay/Plus both expect se_bt, so a
    // leftover sound from the first could otherwise pass for the second.
    frames(30);
    // A fatal assertion leaves only this helper; the test that called it carries on with its next
    // press.
    ASSERT_TRUE(testsupport::tapUi(world(), path)) << path;
    frames(3);
    EXPECT_TRUE(sounds(effect)) << path << " sounds " << effect << "; sounding: " << list();
  }
};

TEST_F(ClickSounds, ButtonsPlayTheirKindsEffectAndAnOpeningPanelItsOwn) {
  // With games already played, the play button leads to ModeSelect instead of straight into the
  // first game.
  game::PlayCounter::SetGamesPlayed(2);
  ASSERT_TRUE(world().scenes().loadSceneNow("Home"));
  frames(5);
  press("UI/SafeArea/SettingsButton", "se_bt_ok");
  EXPECT_TRUE(sounds("confirmMenu")) << "the settings panel opens with its sound";
  struct Press {
    const char* path;
    const char* effect;
  };
  // The order matters: the settings panel is closed before the tips are tapped, and PlayButton
  // comes last because it leaves the scene.
  for (const Press& p :
       {Press{"UI/SafeArea/SettingsPanel/Box/Vibration", "se_bt"},
        Press{"UI/SafeArea/SettingsPanel/Box/Delay/Plus", "se_bt"},
        Press{"UI/SafeArea/SettingsPanel/Box/Close", "se_bt_cancel"},
        Press{"UI/SafeArea/Tips/Next", "se_bt"}, Press{"UI/SafeArea/PlayButton", "se_bt_ok"}})
    press(p.path, p.effect);
  ASSERT_TRUE(reach("ModeSelect"));
  ASSERT_TRUE(overlayGone());
  // Each panel is opened, used and closed before the next button outside it. Next has to come
  // before Lock/Try, since it turns the picker to the locked week.
  for (const Press& p :
       {Press{"UI/SafeArea/Difficulty/Next", "se_bt"}, Press{"UI/SafeArea/Story", "se_bt_ok"},
        Press{"UI/SafeArea/WeekPicker/Box/Next", "se_bt"},
        Press{"UI/SafeArea/WeekPicker/Box/Lock/Try", "se_bt_cancel"},
        Press{"UI/SafeArea/WeekPicker/Box/Close", "se_bt_cancel"},
        Press{"UI/SafeArea/CharacterButton", "se_bt_ok"},
        Press{"UI/SafeArea/Selection/Tabs/Note", "se_bt"},
        Press{"UI/SafeArea/Selection/Close", "se_bt_cancel"}})
    press(p.path, p.effect);
}

TEST_F(ClickSounds, TheHudAndItsPausePanelSound) {
  ASSERT_TRUE(world().scenes().loadSceneNow("Game"));
  ASSERT_TRUE(framesUntil(
      [] {
        // The controller may not exist yet in the first frames, so it is tested before its state
        // is read.
        return game::GameController::THIS &&
               game::GameController::THIS->gameState == game::GameState::PLAYING;
      },
      1800));
  press("HUD/SafeArea/PauseButton", "se_bt");
  // Together with the 30 frames press waits first, the pause panel gets 44 more frames before its
  // button is tapped.
  frames(14);
  press("HUD/SafeArea/PausePanel/Box/PlayButton", "se_bt_ok");
}

// Every button a player meets carries its click sound; a new button without one fails here.
TEST(ClickSoundContent, EveryShippedButtonHasAClickSound) {
  const fs::path content = fs::path(RHYTHM_SOURCE_DIR) / "content";
  std::vector<std::string> silent;
  // A std::function rather than a plain lambda, because the walk calls itself for the children.
  std::function<void(const nlohmann::json&, const std::string&)> walk =
      [&](const nlohmann::json& node, const std::string& where) {
        if (!node.is_object()) return;
        // The path starts with the file name and grows by one name per level, with "?" for a
        // nameless node, so a failure points at the exact object.
        const std::string path = where + "/" + node.value("name", std::string("?"));
        bool button = false, sound = false;
        for (const auto& c : node.value("components", nlohmann::json::array())) {
          const std::string type = c.value("type", std::string());
          // Both flags gather over all components, so the sound may stand before or after the
          // button in the list.
          button = button || type == "Button";
          sound = sound || type == "ButtonSound" || type == "ButtonController";
        }
        if (button && !sound) silent.push_back(path);
        for (const auto& child : node.value("children", nlohmann::json::array())) walk(child, path);
      };
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    if (entry.path().extension() != ".json") continue;
    // Developer scenes and templates, which a player never reaches.
    const std::string file = fs::relative(entry.path(), content).generic_string();
    if (game::isDeveloperContent(file)) continue;
    std::ifstream in(entry.path());
    // With exceptions off, malformed JSON gives a discarded value that is not an object, and the
    // next check skips it.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) continue;
    // A file with an "objects" list is walked once per root; one with "components" at the top is
    // itself the single root.
    if (doc.contains("objects"))
      for (const auto& o : doc["objects"]) walk(o, file);
    else if (doc.contains("components"))
      walk(doc, file);
  }
  // Reports every silent button in one run instead of stopping at the first.
  for (const std::string& path : silent) ADD_FAILURE() << path << " is a button without a sound";
}

}  // namespace
