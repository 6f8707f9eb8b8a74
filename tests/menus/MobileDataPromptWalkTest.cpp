// The mobile-data prompt a player meets when a story week's pack must be downloaded without
// Wi-Fi, through the real scenes and the game's own delivery service.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/delivery/LocalAssetDelivery.h"
#include "engine/runtime/Services.h"
#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/gameplay/session/GameController.h"
#include "tests/menus/MenuChecks.h"
#include "tests/menus/MenuGameWalk.h"

namespace {

constexpr const char* kPackSong = "rung-truc";  // week 3, from the week pack
// The prompt's two answer buttons, Download and NotNow, are looked up below this path.
constexpr const char* kPrompt = "MobileDataPrompt/Panel";

// The pack has an address that cannot be reached, over mobile data, and a copy beside the game.
class MobileDataPromptWalk : public testsupport::MenuGameWalk,
                             public ::testing::WithParamInterface<bool> {
 protected:
  MobileDataPromptWalk() : MenuGameWalk("mobile-data-walk") { overlayFrames = 180; }
  void SetUp() override {
    engine::LocalAssetDeliverySettings packs;
    packs.packRoots = {RHYTHM_PACK_DIR};
    packs.downloadFolder = engine.services().files.dataFolder() / "packs";
    packs.urls["week4pack"] = "http://127.0.0.1:1/week4pack.zip";
    packs.mobileData = true;
    // Put in place before the base SetUp, so that whatever it starts already finds this delivery
    // service.
    engine.services().delivery = std::make_unique<engine::LocalAssetDelivery>(std::move(packs));
    MenuGameWalk::SetUp();
    // Progress is written directly instead of being played for. Week 1 is already locked for a new
    // player, so week 3 could not be started without this.
    game::Prefs::setInt(game::PrefKeys::currentWeekUnlock, 3);
    game::GameStatic::setSongStatus(kPackSong, 1);
  }
  void TearDown() override {
    // The configuration is static and outlives the fixture, so it is put back for the next test.
    game::GameConfig::resetToDefaults();
    EXPECT_FALSE(log.contains("is not in the scene table"));
  }

  bool promptShown() { return world().find(kPrompt) != nullptr; }
  // Needs the week picker open on week 3. It is used for the first press and again after a
  // refusal.
  void startWeekThree() {
    tap("UI/SafeArea/WeekPicker/Box/Start");
    ASSERT_TRUE(framesUntil([&] { return promptShown(); }, 300)) << "the player is asked";
  }
};

TEST_P(MobileDataPromptWalk, DeclinedTheScreenStaysUsableAcceptedTheWeekPlays) {
  const bool accept = GetParam();
  // An ASSERT inside a helper returns only from that helper; this wrapper also ends the test.
  ASSERT_NO_FATAL_FAILURE(toModeSelect());
  tap("UI/SafeArea/Story");
  for (int i = 0; i < 3; ++i) tap("UI/SafeArea/WeekPicker/Box/Next");
  ASSERT_EQ(game::LevelController::ins->currentWeek, 3);
  ASSERT_NO_FATAL_FAILURE(startWeekThree());
  // Waits half a second past the loading timeout. A timeout of 10000 ms would give 600 + 30 = 630
  // frames. Multiplying before dividing keeps parts of a second.
  frames(60 * game::GameConfig::loadingTimeoutMs / 1000 + 30);
  ASSERT_TRUE(promptShown()) << "the player's time on the prompt is no stall";

  if (accept) {
    tap(std::string(kPrompt) + "/Download");
    EXPECT_FALSE(promptShown());
    ASSERT_TRUE(reach("Game", 900)) << "the copy beside the game stands in for the download";
    ASSERT_TRUE(framesUntil(
        [] {
          return game::GameController::THIS &&
                 game::GameController::THIS->gameState == game::GameState::PLAYING;
        },
        1800));
    EXPECT_EQ(game::LevelController::ins->GetCurrentSong()->id, kPackSong);
    // The accepted case ends in play; the rest is about a refusal.
    return;
  }

  tap(std::string(kPrompt) + "/NotNow");
  EXPECT_FALSE(promptShown());
  // A refusal ends like a failed load: within a second the toast appears, and the overlay goes
  // while the mode select screen stays.
  ASSERT_TRUE(framesUntil(
      [] { return testsupport::toastShown("Load asset fail, please try again!"); }, 60));
  ASSERT_TRUE(overlayGone());
  EXPECT_EQ(scene(), "ModeSelect");
  // The same press asks again, and every other button works.
  ASSERT_NO_FATAL_FAILURE(startWeekThree());
  tap(std::string(kPrompt) + "/NotNow");
  ASSERT_TRUE(overlayGone());
  tap("UI/SafeArea/WeekPicker/Box/Close");
  tap("UI/SafeArea/FreePlay");
  EXPECT_TRUE(reach("LevelSelect"));
}

// Both answers run as tests of their own, each with a new fixture.
INSTANTIATE_TEST_SUITE_P(Answers, MobileDataPromptWalk, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Accepted" : "Declined"; });

}  // namespace
