// The health bar's needle, the second health's heart and the game-over screen's animation, as
// a player meets them in the real "Game" scene.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/gameplay/health/PlayerHealth2.h"
#include "src/gameplay/session/GameController.h"
#include "tests/gameplay/flow/FlowTestWorld.h"

namespace game {
namespace {

using testing::active;
using testing::PlayScene;

// The path must name an object in the loaded scene that carries an Animator, because both lookups
// are dereferenced unchecked.
engine::Animator& animatorOf(PlayScene& play, const char* path) {
  return *play.world().find(path)->getComponent<engine::Animator>();
}

float needle(PlayScene& play) {
  return play.world().find("HUD/SafeArea/HealthBar/Mood")->transform().eulerZ();
}

TEST(HealthPieces, TheNeedleLeansWithHealthTheHeartShowsItsBandAndGameOverConfirms) {
  // No ad format is passed, so PlayScene fills its default, Banner. With no rewarded ad to offer,
  // running out of health leads straight to the game-over panel awaited further down.
  PlayScene play({"--mode", "free", "--song", "nang-som"});
  GameController& c = play.c();
  ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 15));
  play.seconds(0.7);  // the bar's first tween settles
  ASSERT_NE(PlayerHealth2::ins, nullptr) << "the scene holds the second health";
  EXPECT_TRUE(animatorOf(play, "HUD/SafeArea/HealthBar/Spirit").isInState("High"))
      << "full: the heart beats";
  const float even = needle(play);
  EXPECT_NEAR(even, 0, 1) << "half the bar each: upright";

  const int start = c.healthBar->health;
  // The third argument of until stays false, so the bot taps no notes and health falls by misses.
  // The limit is relative to the health read just before, so it holds for whatever amount the bar
  // starts with.
  ASSERT_TRUE(play.until([&] { return c.healthBar->health <= start - 6; }, 60))
      << "every note missed";
  play.seconds(0.7);
  EXPECT_GT(needle(play), even + 5) << "it leans to the opponent as the player loses";

  ASSERT_TRUE(play.until([&] { return active(c.gameUI->gGameOver); }, 90))
      << "no ad to revive: game over";
  EXPECT_FALSE(animatorOf(play, "HUD/SafeArea/GameOver").isInState("Confirm"));
  // The negative check above gives this press its meaning: Confirm must come from the button.
  // press already runs three frames after queuing the touch, and 0.1 s adds about six more for the
  // animator to change state.
  ASSERT_TRUE(play.press("HUD/SafeArea/GameOver/HomeButton"));
  play.seconds(0.1);
  EXPECT_TRUE(animatorOf(play, "HUD/SafeArea/GameOver").isInState("Confirm")) << "the press shows";
}

}  // namespace
}  // namespace game
