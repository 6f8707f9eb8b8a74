// The back key (Escape) on every menu screen, as a player presses it.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/ScriptedInput.h"
#include "src/data/PlayCounter.h"
#include "tests/support/GameWalk.h"
#include "tests/support/UiTap.h"

namespace {

constexpr engine::KeyCode kEscape = 27;  // SDLK_ESCAPE

class BackKey : public testsupport::GameWalk {
 protected:
  BackKey() : GameWalk("back-key") {}

  // The key is set for the coming frame; the further frames give the screen time to react.
  void pressBack() {
    engine::ScriptedInput::of(world()).keyPress(world().time().frameCount + 1, kEscape);
    frames(4);
  }
  // A path that does not exist also counts as not shown, so the tests pair each false result with
  // a check that the same path was shown.
  bool shown(const std::string& path) {
    engine::GameObject* o = world().find(path);
    return o != nullptr && o->activeInHierarchy();
  }
  void open(const std::string& scene) {
    // Set before loading, so a scene opened here starts from the same play count whatever ran
    // earlier.
    game::PlayCounter::SetGamesPlayed(2);
    ASSERT_TRUE(world().scenes().loadSceneNow(scene));
    frames(5);
  }
};

TEST_F(BackKey, AScreenWithABackButtonGoesBackThroughIt) {
  struct Case {
    const char* scene;
    const char* backTo;
  };
  // Scenes are loaded directly, so the target cannot come from the order of visits: the first case
  // ends on Home, yet LevelSelect must lead to ModeSelect.
  for (const Case& c : {Case{"ModeSelect", "Home"}, Case{"LevelSelect", "ModeSelect"},
                        Case{"WeekSelect", "ModeSelect"}, Case{"LeHoiTrang", "ModeSelect"}}) {
    open(c.scene);
    pressBack();
    EXPECT_TRUE(reach(c.backTo, 300)) << c.scene << " goes back to " << c.backTo;
  }
}

TEST_F(BackKey, AnOpenPanelClosesFirstAndOnlyIt) {
  open("ModeSelect");
  struct Panel {
    const char* button;
    const char* panel;
  };
  for (const Panel& p : {Panel{"UI/SafeArea/Story", "UI/SafeArea/WeekPicker/Box"},
                         Panel{"UI/SafeArea/CharacterButton", "UI/SafeArea/Selection/Close"}}) {
    ASSERT_TRUE(testsupport::tapUi(world(), p.button));
    frames(4);
    ASSERT_TRUE(shown(p.panel)) << p.button;
    pressBack();
    EXPECT_FALSE(shown(p.panel)) << "the back key closes what " << p.button << " opened";
    // A scene change may take a while, so the test waits before concluding that the key press was
    // used up by the panel.
    frames(90);
    EXPECT_EQ(scene(), "ModeSelect") << "and does not also leave the screen";
  }
  // With both panels closed, the same key now leaves the screen.
  pressBack();
  EXPECT_TRUE(reach("Home", 300));
}

TEST_F(BackKey, TheTitleAndHomeAskBeforeQuitting) {
  for (const char* name : {"Main", "Home"}) {
    open(name);
    const std::string dialog = "UI/SafeArea/ExitPopup/Dialog";
    // The popup's place differs between scenes, so its parent is looked up first and the safe area
    // path is the fallback.
    const std::string at = world().find("UI/ExitPopup") ? "UI/ExitPopup/Dialog" : dialog;
    EXPECT_FALSE(shown(at)) << name;
    pressBack();
    ASSERT_TRUE(shown(at)) << name << " asks";
    ASSERT_TRUE(testsupport::tapUi(world(), at + "/Box/NoButton"));
    frames(4);
    EXPECT_FALSE(shown(at)) << name << ": No keeps playing";
    EXPECT_EQ(scene(), name);
  }
}

}  // namespace
