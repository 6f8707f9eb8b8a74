#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "app/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "src/audio/AudioManager2.h"
#include "src/data/LevelController.h"
#include "src/data/PlayCounter.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/gameplay/session/GameController.h"
#include "src/menus/WeekEventItem.h"
#include "src/ui/AlphaLoading.h"
#include "src/ui/Toast.h"
#include "src/ui/ToastManager.h"
#include "tests/support/GameWalk.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/UiTap.h"

namespace {

// The menus as a player goes through them, headless, by taps on the real scenes' buttons.
class MenuWalk : public testsupport::GameWalk {
 protected:
  MenuWalk() : GameWalk("menu-walk") {}
  void TearDown() override {
    EXPECT_FALSE(log.contains("is not in the scene table"));
    EXPECT_FALSE(log.contains("no target")) << "every binding of the scenes resolves";
  }

  void tap(const std::string& path) {
    ASSERT_TRUE(testsupport::tapUi(world(), path)) << path;
    frames(4);
  }
  bool overlayGone() {
    return framesUntil([] { return !game::AlphaLoading::HasInstance(); }, 120);
  }
  // Into play until the notes run, then out through the pause panel.
  void playAndLeave() {
    ASSERT_TRUE(reach("Game", 600));
    ASSERT_TRUE(framesUntil(
        [] {
          return game::GameController::THIS &&
                 game::GameController::THIS->gameState == game::GameState::PLAYING;
        },
        1800));
    EXPECT_FALSE(game::AlphaLoading::HasInstance()) << "the play scene ended the overlay";
    tap("HUD/PauseButton");
    frames(10);
    tap("HUD/PausePanel/Box/ExitButton");
  }
  // Inactive objects too: the root by name, then the children by path.
  engine::GameObject* object(const std::string& path) {
    const size_t slash = path.find('/');
    engine::GameObject* found = world().find(path.substr(0, slash));
    if (found != nullptr && slash != std::string::npos) {
      engine::Transform* child = found->transform().find(path.substr(slash + 1));
      found = child ? &child->gameObject() : nullptr;
    }
    return found;
  }
  std::string text(const std::string& path) {
    engine::GameObject* o = object(path);
    engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text : "<no text at " + path + ">";
  }
  bool shown(const std::string& path) {
    engine::GameObject* o = object(path);
    return o != nullptr && o->activeInHierarchy();
  }
  // From home, past the first game, to mode select.
  void toModeSelect() {
    game::PlayCounter::SetGamesPlayed(1);
    ASSERT_TRUE(world().scenes().loadSceneNow("Home"));
    frames(5);
    tap("UI/SafeArea/PlayButton");
    ASSERT_TRUE(reach("ModeSelect"));
    ASSERT_TRUE(overlayGone()) << "mode select ends the overlay";
  }
};

TEST_F(MenuWalk, HomeSettingsModeSelectAStoryWeekPlayAndBackHome) {
  ASSERT_TRUE(world().scenes().loadSceneNow("Home"));
  frames(5);
  tap("UI/SafeArea/SettingsButton");
  ASSERT_TRUE(shown("UI/SafeArea/SettingsPanel/Box"));
  tap("UI/SafeArea/SettingsPanel/Box/Delay/Minus");
  tap("UI/SafeArea/SettingsPanel/Box/OpponentNote");
  EXPECT_EQ(text("UI/SafeArea/SettingsPanel/Box/Delay/Value"), "-50ms");
  EXPECT_EQ(text("UI/SafeArea/SettingsPanel/Box/OpponentNote/Label"),
            "OPPONENT NOTE : <color=#FBAF5E>OFF</color>");
  tap("UI/SafeArea/SettingsPanel/Box/Close");
  EXPECT_FALSE(shown("UI/SafeArea/SettingsPanel/Box"));

  game::PlayCounter::SetGamesPlayed(2);  // past the first game: play leads to mode select
  tap("UI/SafeArea/PlayButton");
  ASSERT_TRUE(reach("ModeSelect"));
  ASSERT_TRUE(overlayGone());
  tap("UI/SafeArea/Difficulty/Next");
  tap("UI/SafeArea/Story");
  ASSERT_TRUE(shown("UI/SafeArea/WeekPicker/Box"));
  EXPECT_FALSE(text("UI/SafeArea/WeekPicker/Box/Title").empty());
  EXPECT_TRUE(shown("UI/SafeArea/WeekPicker/Box/Start")) << "week 0 is open";
  EXPECT_FALSE(shown("UI/SafeArea/WeekPicker/Box/Prev"));
  tap("UI/SafeArea/WeekPicker/Box/Next");
  EXPECT_TRUE(shown("UI/SafeArea/WeekPicker/Box/Lock")) << "week 1 is locked";
  tap("UI/SafeArea/WeekPicker/Box/Prev");
  EXPECT_EQ(game::LevelController::ins->currentWeek, 0);
  tap("UI/SafeArea/WeekPicker/Box/Start");

  playAndLeave();
  EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::StoryMode);
  EXPECT_EQ(game::LevelController::ins->gameDifficultMode, game::DifficultMode::hard)
      << "the stepper's choice";
  EXPECT_FLOAT_EQ(game::Prefs::getFloat(game::PrefKeys::timeNoteDelay), -50.0f);
  ASSERT_TRUE(reach("Home", 600)) << "a story run leaves to the home screen";
  EXPECT_TRUE(overlayGone()) << "nothing stays behind the overlay";
}

// A week whose song has a chart without notes ("{}", kept in the data folder, which comes
// before the built-in charts) is refused where it starts, with the reason, not played silently.
TEST_F(MenuWalk, AWeekStartedOnASongWithoutNotesSaysSoAndGoesBackHome) {
  for (const char* chart : {"tutorial", "tutorial-easy", "tutorial-hard"})
    std::ofstream(engine.services().files.dataFolder() / (std::string(chart) + ".json")) << "{}";
  toModeSelect();
  tap("UI/SafeArea/Story");
  tap("UI/SafeArea/WeekPicker/Box/Start");
  ASSERT_TRUE(reach("Game", 600));
  ASSERT_TRUE(framesUntil(
      [&] { return log.contains("Song tutorial: the chart has no notes; it is not played"); },
      600));
  const auto& shown = game::ToastManager::Instance()->toastCache.usedObjects();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->getComponent<game::Toast>()->infoText,
            "Bài hát này chưa chơi được: bản nhạc không có nốt nào");
  EXPECT_FALSE(game::GameController::THIS &&
               game::GameController::THIS->gameState == game::GameState::PLAYING);
  ASSERT_TRUE(reach("Home", 600));
  EXPECT_TRUE(overlayGone());
}

TEST_F(MenuWalk, TheEventScreenListsItsWeeksPlaysTheCurrentOneAndLeaves) {
  toModeSelect();
  tap("UI/SafeArea/Event");
  ASSERT_TRUE(reach("LeHoiTrang"));
  ASSERT_TRUE(overlayGone());
  EXPECT_EQ(text("UI/SafeArea/Title"), "LỄ HỘI TRĂNG RẰM");
  engine::GameObject* content = world().find("UI/SafeArea/List/Viewport/Content");
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->transform().childCount(), 4u) << "two weeks, each with its rewards";

  tap("UI/SafeArea/Play");
  ASSERT_TRUE(reach("Game", 600));
  EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::EventMode);
  EXPECT_EQ(game::LevelController::ins->gameDifficultMode, game::DifficultMode::easy)
      << "week 0 plays at its fixed difficulty";
  EXPECT_EQ(game::LevelController::ins->GetCurrentSong()->id, "den-long");
  // The event's songs have no stage in the catalogue yet, so the run cannot start; the play
  // scene's way back is its own business. The event screen is entered again as it would be.
  ASSERT_TRUE(world().scenes().loadSceneNow("LeHoiTrang"));
  ASSERT_TRUE(overlayGone());

  tap("UI/SafeArea/Quit");
  ASSERT_TRUE(reach("ModeSelect"));
  EXPECT_TRUE(game::LevelController::ins->eventId.empty()) << "back in story mode";
  EXPECT_TRUE(overlayGone());
  tap("UI/SafeArea/Home");
  EXPECT_TRUE(reach("Home"));
}

}  // namespace
