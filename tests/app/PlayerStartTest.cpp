#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/audio/AudioManager2.h"
#include "src/data/LevelController.h"
#include "src/data/PlayCounter.h"
#include "src/foundation/Singleton.h"
#include "src/gameplay/session/GameController.h"
#include "src/ui/AlphaLoading.h"
#include "src/ui/ToastManager.h"
#include "tests/support/GameWalk.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/UiTap.h"

namespace {

// The game from the first loading screen on, headless, driven by taps on the real buttons.
class PlayerStart : public testsupport::GameWalk {
 protected:
  PlayerStart() : GameWalk("player-start") {}
  void SetUp() override {
    GameWalk::SetUp();
    ASSERT_TRUE(world().scenes().loadSceneNow("Loading"));
  }
  void tap(const std::string& path) { ASSERT_TRUE(testsupport::tapUi(world(), path)) << path; }
};

TEST_F(PlayerStart, LoadingMainHomeGameAndBackToHomeByTaps) {
  ASSERT_TRUE(reach("Main", 30)) << "the first loading screen goes on to the title";
  EXPECT_FALSE(game::AlphaLoading::HasInstance()) << "start-up shows no overlay";
  frames(5);

  tap("UI/TouchToStart");
  frames(3);
  EXPECT_TRUE(game::AlphaLoading::HasInstance()) << "the transition starts the overlay";
  ASSERT_TRUE(reach("Home", 180));
  frames(60);
  EXPECT_FALSE(game::AlphaLoading::HasInstance()) << "the home screen ends the overlay";

  tap("UI/SafeArea/PlayButton");
  ASSERT_TRUE(reach("Game", 240));
  ASSERT_TRUE(game::LevelController::ins);
  EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::StoryMode);
  // The first story song opens with its stage dialogue; the player taps through it.
  ASSERT_TRUE(framesUntil(
      [&] {
        if (world().time().frameCount % 8 == 0)
          testsupport::tapUi(world(), "Background/Stage/Dialogue/Box");
        return game::GameController::THIS &&
               game::GameController::THIS->gameState == game::GameState::PLAYING;
      },
      1800));
  EXPECT_FALSE(game::AlphaLoading::HasInstance()) << "the play scene ended the overlay";

  tap("HUD/SafeArea/PauseButton");
  frames(10);
  tap("HUD/SafeArea/PausePanel/Box/ExitButton");
  ASSERT_TRUE(reach("Home", 600)) << "a story run leaves to the home screen";
  frames(90);
  EXPECT_FALSE(game::AlphaLoading::HasInstance()) << "nothing stays behind the overlay";
  EXPECT_FALSE(log.contains("is not in the scene table"));
}

// The text the loading overlay shows over a screen it no longer hides (fading out, or never
// faded in); empty when it shows none or hides the screen whole.
std::string overlayTextOverTheScreen() {
  if (!game::AlphaLoading::HasInstance()) return "";
  const game::AlphaLoading* overlay = game::AlphaLoading::Instance();
  if (overlay->bg && overlay->bg->color.a > 0.99f) return "";
  return overlay->loadingText ? overlay->loadingText->text : "";
}

TEST_F(PlayerStart, NoLoadingTextOfTheScreenBeforeStaysOnTheNextScreen) {
  ASSERT_TRUE(reach("Main", 30));
  frames(5);
  struct Step {
    const char* button;
    const char* next;
  };
  for (const Step& step :
       {Step{"UI/TouchToStart", "Home"}, Step{"UI/SafeArea/PlayButton", "ModeSelect"}}) {
    if (std::string(step.next) == "ModeSelect") game::PlayCounter::SetGamesPlayed(2);
    tap(step.button);
    ASSERT_TRUE(reach(step.next, 300));
    for (int i = 0; i < 60; ++i) {
      EXPECT_EQ(overlayTextOverTheScreen(), "") << step.next << ", frame " << i;
      frames(1);
    }
    EXPECT_FALSE(game::AlphaLoading::HasInstance()) << step.next;
  }
}

TEST_F(PlayerStart, AFinishedRunGoesOnFromTheResultScreenToAMenu) {
  ASSERT_TRUE(reach("Main", 30));
  frames(5);
  tap("UI/TouchToStart");
  ASSERT_TRUE(reach("Home", 180));
  frames(60);  // the overlay fades out and goes
  tap("UI/SafeArea/PlayButton");
  ASSERT_TRUE(reach("Game", 240));

  // The first story song (the tutorial) plays to its end untouched: the result screen.
  engine::GameObject* result = nullptr;
  ASSERT_TRUE(framesUntil(
      [&] {
        result = world().find("HUD/SafeArea/GameResult");
        return result != nullptr && result->activeInHierarchy();
      },
      60 * 120));
  frames(60);
  const int gameLoads = static_cast<int>(log.count("Loading scene Game"));
  tap("HUD/SafeArea/GameResult/Box/ContinueButton");
  ASSERT_TRUE(framesUntil(
      [&] {
        return scene() != "Game" || static_cast<int>(log.count("Loading scene Game")) > gameLoads;
      },
      600));
  if (scene() == "Game") {  // the week goes on with its next song: leave it from the pause panel
    ASSERT_TRUE(framesUntil(
        [] {
          return game::GameController::THIS &&
                 game::GameController::THIS->gameState == game::GameState::PLAYING;
        },
        1800));
    tap("HUD/SafeArea/PauseButton");
    frames(10);
    tap("HUD/SafeArea/PausePanel/Box/ExitButton");
  }
  ASSERT_TRUE(reach("Home", 600)) << "a story run ends on the home screen";
  frames(90);
  EXPECT_FALSE(game::AlphaLoading::HasInstance()) << "nothing stays behind the overlay";
}

}  // namespace
