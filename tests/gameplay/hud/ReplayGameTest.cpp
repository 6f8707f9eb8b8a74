/*
 * Follows the revival offer from ShowReplayScreen through its three-second countdown to the
 * rewarded interstitial, and on to either a revived session or game over. OfferRig sets up a lost
 * song; the tests then let time pass, close the ad or press skip. After that they check the offer,
 * the game over screen, the health and the points in the run.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/Button.h"
#include "engine/ui/UiCall.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/gameplay/hud/HudComponents.h"
#include "src/gameplay/hud/ReplayGame.h"
#include "src/gameplay/hud/TimeCountDown.h"
#include "tests/gameplay/hud/HudTestWorld.h"

namespace game {
namespace {

using engine::AdFormat;
using engine::AdOutcome;

// The revival offer as the scene holds it: hidden, with its countdown text as a child. The
// song has been lost with an empty health bar.
struct OfferRig {
  // Declared first so that the world exists before the constructor body fills the raw pointers
  // below, which refer to objects in it.
  hudtest::HudWorld w;
  engine::GameObject* offer = nullptr;
  ReplayGame* replay = nullptr;
  TimeCountDown* countdown = nullptr;
  engine::GameObject* gameOverScreen = nullptr;
  HealthBar* health = nullptr;

  // adLoaded decides whether the rewarded interstitial is filled and has no effect without an ad
  // manager.
  explicit OfferRig(bool withAds, bool adLoaded = true) {
    if (withAds) w.addAds(adLoaded);
    offer = w.object("ReplayScreen", nullptr, false);
    replay = offer->addComponent<ReplayGame>();
    engine::GameObject* count = w.object("Count", offer);
    count->addComponent<engine::Text>();
    countdown = count->addComponent<TimeCountDown>();
    replay->txtCountDown = countdown;
    w.ui->gReplayScreen = offer;
    gameOverScreen = w.object("GameOver", nullptr, false);
    w.ui->gGameOver = gameOverScreen;
    health = w.object("Health")->addComponent<HealthBar>();
    health->health = 0;
    w.controller->healthBar = health;
    // The session that lost: loaded, its audio ready, the losing animations over.
    w.controller->gameState = GameState::GAME_OVER;
    w.controller->score = 250;
    w.controller->isStageLoaded = true;
    w.controller->isAnimationDone = true;
    w.controller->musicController = w.controller->gameObject().addComponent<MusicController>();
    // The revived session needs its audio marked ready to get through the start countdown to
    // PLAYING.
    w.controller->musicController->SetCanStartGame(true);
  }

  int adsShown() const { return w.ads ? w.ads->shows(AdFormat::RewardedInterstitial) : 0; }
};

// After one frame and 2.5 s the countdown of 3 s is still running, so no ad may have shown.
// Another 2 s takes it well past the end.
TEST(ReplayGame, CountsThreeSecondsThenPlaysTheRewardedInterstitial) {
  OfferRig rig(true);
  rig.w.ui->ShowReplayScreen();
  rig.w.step();
  EXPECT_TRUE(rig.offer->activeSelf());
  EXPECT_EQ(rig.countdown->text->text, "3");
  rig.w.runFor(2.5);
  EXPECT_EQ(rig.adsShown(), 0);
  EXPECT_TRUE(rig.offer->activeSelf());
  rig.w.runFor(2);
  EXPECT_EQ(rig.adsShown(), 1);
  EXPECT_FALSE(rig.offer->activeSelf());
}

TEST(ReplayGame, EarnedRewardRevivesAndCountsTheSongsPointsOnce) {
  OfferRig rig(true);
  rig.w.ui->ShowReplayScreen();
  rig.w.runFor(4.5);
  ASSERT_TRUE(rig.w.ads->isShowing());
  ASSERT_TRUE(rig.w.ads->finishShow());
  rig.w.step(2);

  EXPECT_EQ(rig.health->health, rig.health->maxHealth);
  EXPECT_EQ(rig.w.run->currentScore, 250);
  EXPECT_FALSE(rig.gameOverScreen->activeSelf());
  // Play goes on through the start countdown.
  rig.w.runFor(3.5);
  // The 3.5 s cover the start countdown of 2.5 s with a second to spare.
  EXPECT_EQ(rig.w.controller->gameState, GameState::PLAYING);
  // The offer ends the overlay the ad left on.
  EXPECT_FALSE(AlphaLoading::HasInstance());

  // Play goes on and ends in game over later: only the new points are added then.
  rig.w.controller->score = 300;
  rig.w.controller->gameOver();
  // The run already holds 250 of these points, so game over adds the remaining 50. Adding the
  // whole score again would give 550.
  EXPECT_EQ(rig.w.run->currentScore, 300);
}

TEST(ReplayGame, SkippedOrFailedAdEndsInGameOver) {
  // Each outcome gets a fresh rig, because the first pass ends with the points added and the game
  // over screen up.
  for (AdOutcome outcome : {AdOutcome::Skipped, AdOutcome::Failed}) {
    OfferRig rig(true);
    rig.w.ads->setNextOutcome(AdFormat::RewardedInterstitial, outcome);
    rig.w.ui->ShowReplayScreen();
    rig.w.runFor(4.5);
    if (rig.w.ads->isShowing()) rig.w.ads->finishShow();
    rig.w.step(2);
    EXPECT_EQ(rig.w.controller->gameState, GameState::GAME_OVER);
    EXPECT_TRUE(rig.gameOverScreen->activeSelf());
    EXPECT_EQ(rig.health->health, 0);
    EXPECT_EQ(rig.w.run->currentScore, 250);  // game over adds the song's points
    rig.w.runFor(0.6);
    EXPECT_FALSE(AlphaLoading::HasInstance());
  }
}

struct NoAdCase {
  bool withAds;
};
void PrintTo(const NoAdCase& c, std::ostream* os) {
  *os << (c.withAds ? "noAdLoaded" : "noAdManager");
}

class ReplayGameWithoutAd : public ::testing::TestWithParam<NoAdCase> {};

// The checks right after the call run without a frame in between, so the fallback to game over has
// to happen inside ShowReplayScreen itself. The 5 s that follow would expose a countdown still
// running unseen.
TEST_P(ReplayGameWithoutAd, GoesStraightToGameOverWithoutACountdown) {
  OfferRig rig(GetParam().withAds, false);
  rig.w.ui->ShowReplayScreen();
  EXPECT_FALSE(rig.offer->activeSelf());
  EXPECT_TRUE(rig.gameOverScreen->activeSelf());
  EXPECT_FALSE(rig.countdown->isRunning);
  rig.w.runFor(5);
  EXPECT_EQ(rig.adsShown(), 0);
  EXPECT_EQ(rig.w.controller->gameState, GameState::GAME_OVER);
}

INSTANTIATE_TEST_SUITE_P(Managers, ReplayGameWithoutAd,
                         ::testing::Values(NoAdCase{true}, NoAdCase{false}));

// Skip is pressed 1.2 s into the countdown and must reach game over within the press. The
// remaining 1.8 s would run out inside the 5 s wait, so an ad would show if the countdown had
// merely been hidden.
TEST(ReplayGame, SkipButtonStopsTheCountdownAndNoAdFollows) {
  OfferRig rig(true);
  registerHudActions(engine::UiActions::of(rig.w.world));
  auto* skip = rig.w.object("SkipButton", rig.offer)->addComponent<engine::Button>();
  skip->onClickCalls.push_back({rig.replay, "Skip", ""});
  rig.w.ui->ShowReplayScreen();
  rig.w.runFor(1.2);
  skip->press();
  EXPECT_FALSE(rig.offer->activeSelf());
  EXPECT_FALSE(rig.countdown->isRunning);
  EXPECT_EQ(rig.w.controller->gameState, GameState::GAME_OVER);
  EXPECT_TRUE(rig.gameOverScreen->activeSelf());
  rig.w.runFor(5);
  EXPECT_EQ(rig.adsShown(), 0);
}

// In total 1.5 + 2.5 = 4 s pass, more than the 3 s of one countdown. No ad may have shown, which
// holds only if activating the offer again starts from 3.
TEST(ReplayGame, ShowingTheOfferAgainRestartsItsCountdown) {
  OfferRig rig(true);
  rig.w.ui->ShowReplayScreen();
  rig.w.runFor(1.5);
  rig.offer->setActive(false);
  rig.offer->setActive(true);
  EXPECT_EQ(rig.countdown->text->text, "3");
  rig.w.runFor(2.5);
  EXPECT_EQ(rig.adsShown(), 0);
}

}  // namespace
}  // namespace game
