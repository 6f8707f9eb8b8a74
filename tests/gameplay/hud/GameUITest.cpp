/*
 * Drives GameUI through its public methods and reads the results from scene objects, the play
 * session and the run. Each test builds a fresh HudWorld, hangs the objects it needs on the fields
 * of GameUI or the controller, makes the call and then steps frames by hand, so timings are
 * counted in frames of 1/60 s. CountdownPanel and AnimationHud do that wiring for the tests that
 * share it. The parameterized suites cover the score line, the game over screen and its buttons,
 * and failed revivals. Ad outcomes come from a scripted network, where an ad stays open until the
 * test calls finishShow.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/video/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiCall.h"
#include "src/gameplay/hud/GameOverController.h"
#include "src/gameplay/hud/GameUI.h"
#include "src/gameplay/hud/HudComponents.h"
#include "tests/gameplay/hud/HudTestWorld.h"
#include "tests/gameplay/stage/StageTestRig.h"

namespace game {
namespace {

using hudtest::HudWorld;

struct ScoreCase {
  int runScore;
  int score;
  int scoreAddedToRun;
  int misses;
  int passed;
  float boxSpeed;
  const char* expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScoreCase. A failing case then prints as "567+1234000_miss1" instead of raw bytes.
void PrintTo(const ScoreCase& c, std::ostream* os) {
  *os << c.score << "+" << c.runScore << "_miss" << c.misses;
}

class ScoreLine : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreLine, ShowsSongSpeedScoreMissesAndAccuracy) {
  const ScoreCase& c = GetParam();
  HudWorld w;
  w.run->currentScore = c.runScore;
  // The controller holds the points of this song and the run holds the points carried into it, so
  // the second case shows 1234000 + 567 as 1,234,567, with separators.
  w.controller->score = c.score;
  w.controller->scoreAddedToRun = c.scoreAddedToRun;
  w.controller->missCount = c.misses;
  w.controller->playerBoxPassCount = c.passed;
  w.controller->boxSpeed = c.boxSpeed;
  w.ui->UpdateScoreInfo();
  EXPECT_EQ(w.ui->textInfo->text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScoreLine,
    ::testing::Values(
        ScoreCase{0, 0, 0, 0, 0, 8,
                  "Ca sĩ w1s0 | Bài w1s0 | Speed:x1\n Score:0 | Misses:0 | "
                  "Accuracy:100%"},
        ScoreCase{1234000, 567, 0, 1, 3, 10,
                  "Ca sĩ w1s0 | Bài w1s0 | Speed:x1.3\n Score:1,234,567 | Misses:1 | "
                  "Accuracy:66.66%"},
        ScoreCase{0, 95, 0, 3, 10, 6.4f,
                  "Ca sĩ w1s0 | Bài w1s0 | Speed:x0.8\n Score:95 | Misses:3 | Accuracy:70%"},
        // After a revival put 300 of this song's points into the run they count once.
        ScoreCase{500, 350, 300, 0, 4, 16,
                  "Ca sĩ w1s0 | Bài w1s0 | Speed:x2\n Score:550 | Misses:0 | Accuracy:100%"}));

// With the song list emptied there is no singer or title to print. The update must then return
// without touching the old text, and it must log the reason.
TEST(GameUI, ScoreLineWithoutACurrentSongIsLeftAlone) {
  HudWorld w;
  w.ui->textInfo->text = "before";
  w.run->listSong.clear();
  engine::LogCapture log;
  w.ui->UpdateScoreInfo();
  EXPECT_EQ(w.ui->textInfo->text, "before");
  EXPECT_TRUE(log.contains("no current song"));
}

// The four countdown images under their panel, in scene order "3", "2", "1", "Go".
struct CountdownPanel {
  // The panel and its images have separate active flags, and the tests watch both: the images for
  // the order of the steps, the panel for the end of the countdown.
  engine::GameObject* panel;
  std::vector<engine::GameObject*> images;

  // Everything starts inactive, so an image seen later was switched on by the countdown. The list
  // is filled with "Go" first, which makes the index equal to the digit for "1" to "3" and 0 for
  // "Go".
  explicit CountdownPanel(HudWorld& w) : panel(w.object("StartCount", nullptr, false)) {
    for (const char* name : {"Go", "1", "2", "3"}) {
      images.push_back(w.object(name, panel, false));
      w.ui->listCountDown.push_back(images.back());
    }
    w.ui->gStartGameCountDown = panel;
  }
  // Index of the one image shown, -1 for none, -2 for several.
  int shown() const {
    // Once a second active image turns this into -2 it stays there, because only -1 can be
    // replaced by an index. Two overlapping images therefore can't pass for a valid step.
    int found = -1;
    for (size_t k = 0; k < images.size(); ++k)
      if (images[k]->activeSelf()) found = found == -1 ? static_cast<int>(k) : -2;
    return found;
  }
};

// Records the shown image whenever it changes, together with the frame of the change. The 200
// frames are about 3.3 s, enough for the whole countdown of 2.5 s and for any stray image after
// it.
TEST(GameUI, StartCountdownShowsThreeTwoOneGoEveryHalfSecondWithItsSounds) {
  HudWorld w;
  CountdownPanel count(w);
  engine::LogCapture log;
  w.ui->StartGameCount();
  EXPECT_TRUE(count.panel->activeSelf());
  std::vector<int> steps;
  std::vector<int> stepFrames;
  for (int frame = 1; frame <= 200; ++frame) {
    w.step();
    // The test for an empty list comes first because back() on an empty vector is undefined.
    if (steps.empty() || steps.back() != count.shown()) {
      steps.push_back(count.shown());
      stepFrames.push_back(frame);
    }
  }
  // Step 4 shows image 3 ("3"), ..., step 1 image 0 ("Go"), step 0 none.
  EXPECT_EQ(steps, (std::vector<int>{-1, 3, 2, 1, 0, -1}));
  // Stops the test here if a step is absent or extra, since the gaps below would then be measured
  // between the wrong steps.
  ASSERT_EQ(stepFrames.size(), 6u);
  // Starts at 2 because the first entry marks the first frame looked at, not a change. The first
  // gap measured is the one from "3" to "2".
  for (size_t i = 2; i < stepFrames.size(); ++i)
    EXPECT_NEAR(stepFrames[i] - stepFrames[i - 1], 30, 1) << "half a second per step";
  EXPECT_FALSE(count.panel->activeSelf());
  // The effects "intro1" to "intro5" all exist; any other name would be reported missing.
  EXPECT_FALSE(log.contains("Not found"));
  EXPECT_FALSE(AudioManager2::Instance()->audioSourcesSFX.empty());
}

// The second start comes 40 frames in, when "3" is already up. If the first countdown kept its
// schedule, the panel would close about 150 - 40 = 110 frames after the second start instead of
// 150.
TEST(GameUI, ASecondCountdownReplacesTheFirst) {
  HudWorld w;
  CountdownPanel count(w);
  w.ui->StartGameCount();
  w.step(40);
  w.ui->StartGameCount();
  int hiddenAt = 0;
  std::vector<int> steps;
  for (int frame = 1; frame <= 200 && hiddenAt == 0; ++frame) {
    w.step();
    // The image is recorded before the panel is checked, so the final -1 still gets into the list
    // on the frame that ends the loop.
    if (steps.empty() || steps.back() != count.shown()) steps.push_back(count.shown());
    if (!count.panel->activeSelf()) hiddenAt = frame;
  }
  // The panel closes 2.5 s after the second start, not on the first one's schedule.
  EXPECT_NEAR(hiddenAt, 150, 2);
  // The list begins with 3, not -1, because the image from the first countdown is still up on the
  // first recorded frame.
  EXPECT_EQ(steps, (std::vector<int>{3, 2, 1, 0, -1}));
}

// The HUD objects that StartAnimation and EndAnimation switch, with a tap line and a stage
// that plays a video.
struct AnimationHud {
  engine::GameObject* skip;
  engine::GameObject* pauseButton;
  engine::GameObject* tapLine;
  engine::GameObject* video;

  // The skip button starts hidden and the other objects visible, which is the opposite of what
  // StartAnimation must leave, so each check sees a real switch.
  explicit AnimationHud(HudWorld& w)
      : skip(w.object("Skip", nullptr, false)),
        pauseButton(w.object("PauseButton")),
        tapLine(w.object("TapLine")),
        video(w.object("Video")) {
    w.ui->gButtonSkip = skip;
    // The score line and the pause button form the group that is switched together. The tap line
    // and the video are reached through the controller and its stage instead.
    w.ui->listStartGame = {&w.ui->textInfo->gameObject(), pauseButton};
    w.controller->tTapArea = &tapLine->transform();
    auto* stage = w.object("Stage")->addComponent<MapData>();
    stage->videoPlayer = video->addComponent<engine::VideoPlayer>();
    w.controller->mapData = stage;
  }
};

TEST(GameUI, StageAnimationsHideTheHudAndPlayBringsItBack) {
  HudWorld w;
  AnimationHud hud(w);
  AdsManager* ads = w.addAds(false);
  // The banner is put up first so that the last check, which expects it gone, can't pass merely
  // because no banner was ever shown.
  ads->showBannerView();
  w.step();

  w.ui->StartAnimation();
  EXPECT_TRUE(hud.skip->activeSelf());
  EXPECT_FALSE(hud.pauseButton->activeSelf());
  EXPECT_FALSE(w.ui->textInfo->gameObject().activeSelf());
  EXPECT_FALSE(hud.tapLine->activeSelf());
  EXPECT_FALSE(hud.video->activeSelf());

  w.ui->EndAnimation();
  EXPECT_FALSE(hud.skip->activeSelf());
  EXPECT_TRUE(hud.pauseButton->activeSelf());
  EXPECT_TRUE(w.ui->textInfo->gameObject().activeSelf());
  EXPECT_TRUE(hud.tapLine->activeSelf());
  EXPECT_TRUE(hud.video->activeSelf());
  EXPECT_FALSE(ads->isShowBanner);
}

// StartAnimation runs first to make the skip button visible, which gives ShowResultScreen
// something to hide. The pause button and tap line are already hidden by then, so their checks
// guard against the result screen bringing them back.
TEST(GameUI, ResultScreenReplacesTheHudAndTheTapLine) {
  HudWorld w;
  AnimationHud hud(w);
  engine::GameObject* result = w.object("Result", nullptr, false);
  w.ui->gGameResult = result;
  w.ui->StartAnimation();
  w.ui->ShowResultScreen();
  EXPECT_TRUE(result->activeSelf());
  EXPECT_FALSE(hud.skip->activeSelf());
  EXPECT_FALSE(hud.pauseButton->activeSelf());
  EXPECT_FALSE(hud.tapLine->activeSelf());
}

TEST(GameUI, ReplayScreenIsShown) {
  HudWorld w;
  engine::GameObject* offer = w.object("Offer", nullptr, false);
  w.ui->gReplayScreen = offer;
  w.ui->ShowReplayScreen();
  EXPECT_TRUE(offer->activeSelf());
}

// Selects whether the stage hands over an animator of its own or passes null.
struct GameOverCase {
  bool customAnimator;
};
void PrintTo(const GameOverCase& c, std::ostream* os) {
  *os << (c.customAnimator ? "stageAnimator" : "ownAnimator");
}

class GameOverScreen : public ::testing::TestWithParam<GameOverCase> {};

// The score line and the pause button sit in the same listStartGame, yet only the button may
// disappear. A null argument must leave the animator of the screen in place; a given one replaces
// it and has its inactive object switched on.
TEST_P(GameOverScreen, ShowsTheScreenAndKeepsOnlyTheScoreLine) {
  HudWorld w;
  AnimationHud hud(w);
  engine::GameObject* screenObject = w.object("GameOver", nullptr, false);
  auto* screen = screenObject->addComponent<GameOverController>();
  auto* own = w.object("OwnAnim", screenObject)->addComponent<engine::Animator>();
  screen->animator = own;
  w.ui->gGameOver = screenObject;
  engine::Animator* custom = nullptr;
  if (GetParam().customAnimator)
    custom = w.object("StageGameOver", nullptr, false)->addComponent<engine::Animator>();

  w.ui->ShowGameOverScreen(custom);

  EXPECT_TRUE(screenObject->activeSelf());
  EXPECT_TRUE(w.ui->textInfo->gameObject().activeSelf());
  EXPECT_FALSE(hud.pauseButton->activeSelf());
  if (custom != nullptr) {
    EXPECT_EQ(screen->animator.get(), custom);
    EXPECT_TRUE(custom->gameObject().activeSelf());
  } else {
    EXPECT_EQ(screen->animator.get(), own);
  }
}

INSTANTIATE_TEST_SUITE_P(Animators, GameOverScreen,
                         ::testing::Values(GameOverCase{false}, GameOverCase{true}));

TEST(GameUI, PauseButtonShowsThePanelPausesAndShowsTheBanner) {
  HudWorld w;
  AdsManager* ads = w.addAds(false);
  // Takes the banner down beforehand, so the banner seen at the end was brought up by the click.
  ads->hideBannerView(true);
  engine::GameObject* panel = w.object("PausePanel", &w.ui->gameObject(), false);
  w.controller->gameState = GameState::PLAYING;
  w.ui->OnPauseButtonClick(panel);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(w.controller->gameState, GameState::PAUSE);
  EXPECT_TRUE(ads->isShowBanner);
}

TEST(GameUI, PausePanelPlayResumesAtOnceWhenNoInterstitialIsShown) {
  HudWorld w;
  w.addAds(false);  // within the first seconds the pacing refuses every interstitial
  engine::GameObject* panel = w.object("PausePanel", &w.ui->gameObject());
  w.controller->gameState = GameState::PAUSE;
  w.ui->OnPauseScreenPlayButtonClick(panel);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(w.controller->gameState, GameState::PREPARING);
}

// Play must wait for the ad to close. The three frames with the ad open show that passing time
// alone doesn't resume the session, and the two after finishShow leave room for the close to be
// delivered.
TEST(GameUI, PausePanelPlayResumesWhenTheInterstitialCloses) {
  HudWorld w;
  w.addAds(false);
  w.runFor(6);  // past the pacing interval after start-up
  engine::GameObject* panel = w.object("PausePanel", &w.ui->gameObject());
  w.controller->gameState = GameState::PAUSE;
  w.ui->OnPauseScreenPlayButtonClick(panel);
  ASSERT_TRUE(w.ads->isShowing());
  w.step(3);
  EXPECT_EQ(w.controller->gameState, GameState::PAUSE);
  ASSERT_TRUE(w.ads->finishShow());
  w.step(2);
  EXPECT_EQ(w.controller->gameState, GameState::PREPARING);
}

// Covers two absences at once: no ad manager exists, and the panel argument is null. Neither may
// stop the session from resuming.
TEST(GameUI, PausePanelPlayWithoutAnAdManagerResumesAtOnce) {
  HudWorld w;
  w.controller->gameState = GameState::PAUSE;
  w.ui->OnPauseScreenPlayButtonClick(nullptr);
  EXPECT_EQ(w.controller->gameState, GameState::PREPARING);
}

TEST(GameUI, SceneButtonsNameThePausePanelByItsPath) {
  HudWorld w;
  registerHudActions(engine::UiActions::of(w.world));
  engine::GameObject* panel = w.object("PausePanel", &w.ui->gameObject(), false);
  auto* button = w.object("PauseButton")->addComponent<engine::Button>();
  // The call carries the panel as text, where the direct tests pass a pointer. The registered
  // action has to turn that text into the object before OnPauseButtonClick can show it.
  button->onClickCalls.push_back({w.ui, "OnPauseButtonClick", "PausePanel"});
  w.controller->gameState = GameState::PLAYING;
  button->press();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(w.controller->gameState, GameState::PAUSE);
}

TEST(GameUI, PauseExitGoesHomeAndClearsTheBoosts) {
  HudWorld w;
  w.run->isBoostHealth = true;
  w.run->isBoostSpeedUp = true;
  w.ui->OnPauseScreenExitButtonClick();
  EXPECT_TRUE(w.controller->isLeavingScene);
  EXPECT_FALSE(w.run->isBoostHealth);
  EXPECT_FALSE(w.run->isBoostSpeedUp);
}

struct GameOverButtonCase {
  bool replay;
};
void PrintTo(const GameOverButtonCase& c, std::ostream* os) {
  *os << (c.replay ? "replay" : "home");
}

class GameOverButtons : public ::testing::TestWithParam<GameOverButtonCase> {};

// The button starts the "Confirm" animation at once and the scene is left a second later. One
// frame plus 0.9 s is 55 frames, still short of 60; another 0.2 s makes 67, past it. Replay sets
// nextSceneLoad right away, while home leaves it null.
TEST_P(GameOverButtons, ConfirmThenLeaveAfterOneSecond) {
  HudWorld w;
  engine::GameObject* screenObject = w.object("GameOver");
  auto* screen = screenObject->addComponent<GameOverController>();
  auto* animatorObject = w.object("Anim", screenObject);
  screen->animator = animatorObject->addComponent<engine::Animator>();
  // Gives the animator a "Confirm" state to enter, which the check after the first frame reads
  // back by name.
  screen->animator->setController(stagetest::controllerWith({"Confirm"}));
  w.ui->gGameOver = screenObject;
  w.controller->gameState = GameState::GAME_OVER;

  if (GetParam().replay)
    w.ui->OnBtnReplayClick();
  else
    w.ui->OnBtnHomeClick();
  w.step();
  EXPECT_EQ(screen->animator->getCurrentAnimatorStateInfo().name, "Confirm");
  EXPECT_EQ(w.controller->nextSceneLoad != nullptr, GetParam().replay);
  EXPECT_FALSE(w.controller->isLeavingScene);

  w.runFor(0.9);
  EXPECT_FALSE(w.controller->isLeavingScene);
  w.runFor(0.2);
  EXPECT_TRUE(w.controller->isLeavingScene);
  EXPECT_EQ(w.controller->gameState,
            GetParam().replay ? GameState::PRE_GAME_OVER : GameState::GAME_OVER);
}

INSTANTIATE_TEST_SUITE_P(Buttons, GameOverButtons,
                         ::testing::Values(GameOverButtonCase{true}, GameOverButtonCase{false}));

// The rewarded interstitial is left unfilled here, so this button has to work with the plain
// rewarded format. The reward moves the 420 points into the run before the scene reloads.
TEST(GameUI, RewardedRevivalButtonAddsTheScoreAndReloadsOnSuccess) {
  HudWorld w;
  w.addAds(false);
  w.controller->score = 420;
  w.ui->ShowAdsRewardToRevival();
  ASSERT_TRUE(w.ads->finishShow());
  w.step(2);
  EXPECT_EQ(w.run->currentScore, 420);
  EXPECT_TRUE(w.controller->isLeavingScene);
  EXPECT_NE(w.controller->gameState, GameState::GAME_OVER);
}

// The outcome matters only with an ad manager; without one it is never handed to a network and
// serves just to label the case.
struct RevivalFailCase {
  bool withAds;
  engine::AdOutcome outcome;
};
void PrintTo(const RevivalFailCase& c, std::ostream* os) {
  *os << (c.withAds ? "ads" : "noAds") << static_cast<int>(c.outcome);
}

class RewardedRevivalFails : public ::testing::TestWithParam<RevivalFailCase> {};

TEST_P(RewardedRevivalFails, EndsInGameOver) {
  HudWorld w;
  engine::GameObject* gameOverScreen = w.object("GameOver", nullptr, false);
  w.ui->gGameOver = gameOverScreen;
  if (GetParam().withAds) {
    w.addAds(false);
    w.ads->setNextOutcome(engine::AdFormat::Rewarded, GetParam().outcome);
  }
  w.ui->ShowAdsRewardToRevival();
  // The pointer is null in the case without ads, and a failed ad may not be open at all, so
  // finishShow is called only when there is something to close.
  if (w.ads != nullptr && w.ads->isShowing()) w.ads->finishShow();
  w.step(2);
  EXPECT_EQ(w.controller->gameState, GameState::GAME_OVER);
  EXPECT_TRUE(gameOverScreen->activeSelf());
  EXPECT_FALSE(w.controller->isLeavingScene);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedRevivalFails,
                         ::testing::Values(RevivalFailCase{true, engine::AdOutcome::Skipped},
                                           RevivalFailCase{true, engine::AdOutcome::Failed},
                                           RevivalFailCase{false, engine::AdOutcome::Failed}));

}  // namespace
}  // namespace game
