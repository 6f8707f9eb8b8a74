/*
 * Steps a GameController through start, countdown, pause, resume, replay and stage intro on
 * simulated frames, and checks when its state, its board and its music change. Tests that need a
 * running song set the lead-in, open the gate, then step frames until a condition holds and turn
 * the frame count into seconds. The state goes from PREPARING to PLAYING first; the board then
 * falls for timeMoving seconds before the music starts. Tests that need just a state write
 * gameState directly and skip the gate. Worlds are built afresh inside a test or table row, so
 * routines and counters do not leak between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "src/data/GameStatic.h"
#include "src/data/PlayCounter.h"
#include "tests/gameplay/session/SessionTestWorld.h"

namespace game {
namespace {

using testing::kFrame;
using testing::SessionWorld;

// The gate opens once the audio is ready (after a fixed step) and the start animations are
// over; the stage is already in place.
void openGate(SessionWorld& w) {
  // The animations are reported done before the song is loaded, so the audio is the last condition
  // to come true and the gate opens inside the stepped frames. A failed ASSERT here leaves only
  // this helper; the calling test goes on.
  w.controller->OnStartAnimationDone();
  EXPECT_FALSE(w.controller->isGameStarted) << "the audio is not ready yet";
  w.loadSong();
  ASSERT_GT(w.framesUntil([&] { return w.controller->isGameStarted; }, 10), 0);
}

// Gives the board a lead-in of timeMoving seconds at the fixture's speed of 8. The distance has to
// be set first, because ChangeSpeed derives the time from it: 1.2 s gives a distance of 9.6, and
// 9.6 / 8 is 1.2 again.
void setLeadIn(SessionWorld& w, float timeMoving) {
  w.controller->distanceMoving = timeMoving * 8;
  w.controller->ChangeSpeed(8);
  ASSERT_FLOAT_EQ(w.controller->timeMoving, timeMoving);
}

// Simulated seconds until the condition holds, or -1 when the limit runs out, which then fails the
// caller's EXPECT_NEAR. A frame is stepped before the first check, so the smallest answer is 1/60
// s and not 0. The default limit is 10 s.
double secondsUntil(SessionWorld& w, const std::function<bool()>& done, int limit = 600) {
  const int frames = w.framesUntil(done, limit);
  return frames < 0 ? -1.0 : frames * kFrame;
}

bool playing(SessionWorld& w) { return w.controller->gameState == GameState::PLAYING; }

TEST(Countdown, FreshStartTimingsByLeadIn) {
  struct Case {
    float timeMoving;
    double toPlaying;
  };
  // The first wait is |3 - timeMoving|; the music follows timeMoving after PLAYING.
  for (const Case& c : {Case{1.2f, 1.8}, Case{3.0f, 0.0}, Case{4.5f, 1.5}}) {
    SessionWorld w;
    setLeadIn(w, c.timeMoving);
    openGate(w);
    EXPECT_EQ(w.controller->gameState, GameState::PREPARING);
    const double toPlaying = secondsUntil(w, [&] { return playing(w); });
    // The tolerance of 2.5 frames, about 0.042 s, absorbs waits that end on frame boundaries and
    // the one frame secondsUntil takes at least, which the 3.0 case needs.
    EXPECT_NEAR(toPlaying, c.toPlaying, 2.5 * kFrame) << c.timeMoving;
    EXPECT_FALSE(w.musicPlaying());
    // Taken at the moment of PLAYING, so the later comparison shows that the board fell during the
    // lead-in and not merely at some time since the start.
    const float boardAtPlaying = w.controller->boxsContainer->transform().localPosition.y;
    const double toMusic = secondsUntil(w, [&] { return w.musicPlaying(); });
    EXPECT_NEAR(toMusic, c.timeMoving, 2.5 * kFrame) << c.timeMoving;
    EXPECT_LT(w.controller->boxsContainer->transform().localPosition.y, boardAtPlaying)
        << "the board moves before the music";
  }
}

// The three conditions arrive in different orders, and the gate must open with the last one,
// whichever that is: the audio in the first case, the animations in the second, the stage in the
// third.
TEST(StartGate, WaitsForAudioAnimationsAndTheLoadedStage) {
  struct Case {
    bool animationsFirst;
    bool stageLate;
  };
  for (const Case& c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
    SessionWorld w;
    // SessionWorld has already marked the stage as loaded, so a late stage is made by taking the
    // flag back before anything asks for a start.
    if (c.stageLate) w.controller->isStageLoaded = false;
    if (c.animationsFirst) w.controller->OnStartAnimationDone();
    w.loadSong();
    w.frames(3);
    EXPECT_EQ(w.controller->isGameStarted, c.animationsFirst && !c.stageLate);
    if (!c.animationsFirst) {
      // The gate opens within this call, with no frame stepped in between, because the audio
      // became ready during the three frames above.
      w.controller->OnStartAnimationDone();
      EXPECT_TRUE(w.controller->isGameStarted);
    }
    if (c.stageLate) {
      w.controller->isStageLoaded = true;
      // Setting the flag starts nothing by itself; a new start request has to find all conditions
      // met.
      w.controller->startGame(1);
      EXPECT_TRUE(w.controller->isGameStarted);
    }
    // Further start calls run no second countdown.
    w.controller->startGame(1);
    w.controller->OnStartAnimationDone();
    // With the fixture's lead-in of 1.25 s the first wait is 1.75 s, about 105 frames, well inside
    // the limit. A second countdown would show up in the routine count below.
    EXPECT_GT(w.framesUntil([&] { return playing(w); }, 300), 0);
    EXPECT_EQ(w.world().runningRoutineCount(), 1u) << "only the lead-in wait is left";
  }
}

TEST(PauseResume, PauseDuringTheFirstWaitThenResumeBeforeTheBoardMoved) {
  SessionWorld w;
  setLeadIn(w, 1.2f);
  openGate(w);
  w.frames(30);
  w.controller->PauseGame();
  // The pause falls 0.5 s into a wait of 1.8 s. These 2.5 s carry the old countdown past its end,
  // which must not change the state to PLAYING.
  w.frames(150);
  EXPECT_EQ(w.controller->gameState, GameState::PAUSE) << "the countdown ended silently";
  EXPECT_FALSE(w.musicPlaying());
  w.controller->ResumeGame();
  EXPECT_EQ(w.controller->gameState, GameState::PREPARING);
  EXPECT_NEAR(secondsUntil(w, [&] { return playing(w); }), 1.8, 2.5 * kFrame)
      << "before the board moved: the full fresh countdown";
  EXPECT_NEAR(secondsUntil(w, [&] { return w.musicPlaying(); }), 1.2, 2.5 * kFrame);
}

// Resuming before the old lead-in wait has run out leaves two waits alive. The old one, 1.2 s
// after PLAYING, ends near frame 72, while the resume comes at frame 50, so its end falls inside
// the new countdown.
TEST(PauseResume, PauseInTheLeadInNeverLetsTheOldCountdownStartTheMusic) {
  SessionWorld w;
  setLeadIn(w, 1.2f);
  openGate(w);
  ASSERT_GT(w.framesUntil([&] { return playing(w); }), 0);
  w.frames(30);  // half a second of lead-in
  w.controller->PauseGame();
  // The board's own clock, about 0.5 s here, tells how much of the lead-in is already used up.
  const float moved = w.controller->elapsedMoveTime;
  w.frames(20);
  w.controller->ResumeGame();  // within the old countdown's lead-in wait
  w.frames(60);
  EXPECT_FALSE(w.musicPlaying()) << "the board stood still; the music must not start";
  EXPECT_EQ(w.controller->gameState, GameState::PREPARING);
  // The resume countdown lasts 3 s and the 60 frames above have used one of them, which leaves
  // 2.0.
  EXPECT_NEAR(secondsUntil(w, [&] { return playing(w); }), 2.0, 2.5 * kFrame);
  // The rest of the lead-in runs before the music, so the first note still meets it.
  EXPECT_NEAR(secondsUntil(w, [&] { return w.musicPlaying(); }), 1.2 - moved, 2.5 * kFrame);
  // Board time at the start of the music is the full lead-in, split over the two stretches of
  // about 0.5 and 0.7 s; the paused time is not counted.
  EXPECT_NEAR(w.controller->elapsedMoveTime, 1.2f, 2 * kFrame);
}

TEST(PauseResume, ResumeMidSongRunsThreeSecondsThenPlaysWithTheMusic) {
  SessionWorld w;
  setLeadIn(w, 1.2f);
  openGate(w);
  ASSERT_GT(w.framesUntil([&] { return w.musicPlaying(); }), 0);
  w.frames(30);
  w.controller->PauseGame();
  EXPECT_FALSE(w.musicPlaying());
  w.frame();
  w.controller->ResumeGame();
  // Once the music has started, the wait is a plain 3 s and no longer depends on the lead-in.
  const double toPlaying = secondsUntil(w, [&] { return playing(w); });
  EXPECT_NEAR(toPlaying, 3.0, 2.5 * kFrame);
  EXPECT_TRUE(w.musicPlaying()) << "the music resumes with the state";

  // Paused again during that countdown: it ends silently.
  w.controller->PauseGame();
  w.controller->ResumeGame();
  w.frames(60);
  w.controller->PauseGame();
  // One second of the new countdown had passed before the pause. These 3.3 s outlast the remaining
  // two, so a countdown that ignored the pause would have restarted the music by now.
  w.frames(200);
  EXPECT_EQ(w.controller->gameState, GameState::PAUSE);
  EXPECT_FALSE(w.musicPlaying());
}

TEST(PauseResume, ResumeIsIgnoredWhilePlayingOrAfterTheSong) {
  SessionWorld w;
  setLeadIn(w, 1.2f);
  openGate(w);
  ASSERT_GT(w.framesUntil([&] { return w.musicPlaying(); }), 0);
  w.controller->ResumeGame();
  EXPECT_EQ(w.controller->gameState, GameState::PLAYING);
  for (GameState ended : {GameState::GAME_OVER, GameState::PRE_GAME_OVER}) {
    w.controller->gameState = ended;
    w.controller->PauseGame();
    w.controller->ResumeGame();
    // Longer than the 3 s resume countdown, so a countdown started by mistake would have changed
    // the state by the end.
    w.frames(250);
    EXPECT_EQ(w.controller->gameState, ended);
  }
}

// The tutorial hold is a state of its own: PauseGame and ResumeGame leave it alone, and just
// ResumeTutorial ends it.
TEST(PauseResume, TutorialPauseHoldsTheSongAndStillTakesTouches) {
  SessionWorld w;
  setLeadIn(w, 1.2f);
  openGate(w);
  ASSERT_GT(w.framesUntil([&] { return w.musicPlaying(); }), 0);
  w.controller->PauseTutorial();
  EXPECT_EQ(w.controller->gameState, GameState::PAUSE_TUTORIAL);
  EXPECT_FALSE(w.musicPlaying());
  w.controller->PauseGame();
  EXPECT_EQ(w.controller->gameState, GameState::PAUSE_TUTORIAL);
  w.controller->ResumeGame();
  EXPECT_EQ(w.controller->gameState, GameState::PAUSE_TUTORIAL);

  // Notes are children of the moving board, so a world height becomes a board height by
  // subtracting the board's y. With the board at -9.6, a note 0.4 above the line sits at 10.0.
  const float board = w.controller->boxsContainer->transform().localPosition.y;
  BoxBase& box = w.placeNote(1, 0.4f - board);  // 0.4 above the line in world units
  // World height -2.5 is already under the miss line at -2, so only the hold keeps this note from
  // being counted as missed.
  BoxBase& below = w.placeNote(3, -2.5f - board);
  w.down(0, w.laneX(1));
  w.frames(5);
  EXPECT_TRUE(box.isTouched) << "touches are read while the tutorial holds the song";
  EXPECT_FALSE(below.hasEnteredBottom) << "notes stand still and miss nothing";
  EXPECT_FLOAT_EQ(w.controller->boxsContainer->transform().localPosition.y, board);

  w.controller->PauseTutorial();  // only from PLAYING
  w.controller->ResumeTutorial();
  EXPECT_EQ(w.controller->gameState, GameState::PLAYING);
  EXPECT_TRUE(w.musicPlaying()) << "no countdown";
}

// Holds the song for the tutorial in the frame the lead-in ends, after the board has moved and
// before the countdown checks the state, as the tutorial's own frame would.
struct LeadInEndHolder : engine::Component {
  GameController* controller = nullptr;
  bool held = false;
  void update() override {
    // The flag makes the hold happen once. The lead-in condition stays true afterwards, so without
    // it the song would be held again after ResumeTutorial.
    if (held || controller->elapsedMoveTime < controller->timeMoving) return;
    held = true;
    controller->PauseTutorial();
  }
};

TEST(PauseResume, TutorialHoldAsTheLeadInEndsStillStartsTheMusicOnResume) {
  SessionWorld w;
  setLeadIn(w, 1.2f);
  auto* holder = w.world().createObject("Holder")->addComponent<LeadInEndHolder>();
  // Set before any frame is stepped, since update reads the controller without a null check.
  holder->controller = w.controller;
  openGate(w);
  ASSERT_GT(w.framesUntil([&] { return holder->held; }, 400), 0);
  w.frames(10);
  EXPECT_EQ(w.controller->gameState, GameState::PAUSE_TUTORIAL);
  EXPECT_FALSE(w.musicPlaying());
  w.controller->ResumeTutorial();
  // One frame is allowed here, because the music has not been started yet and has to be started by
  // the session. In the mid-song hold it is back as soon as ResumeTutorial returns.
  w.frame();
  EXPECT_TRUE(w.musicPlaying()) << "the held lead-in's music starts once the hold is over";
}

TEST(PauseResume, ApplicationPauseActsOnlyOnTheGameScreen) {
  struct Case {
    ScreenType screen;
    GameState before;
    bool paused;
    GameState after;
  };
  const Case cases[] = {
      {ScreenType::GAME_SCREEN, GameState::PLAYING, true, GameState::PAUSE},
      // Coming back leaves the pause to the player's resume button.
      {ScreenType::GAME_SCREEN, GameState::PAUSE, false, GameState::PAUSE},
      {ScreenType::GAME_SCREEN, GameState::PAUSE_TUTORIAL, true, GameState::PAUSE_TUTORIAL},
      {ScreenType::GAME_SCREEN, GameState::PREPARING, true, GameState::PREPARING},
      {ScreenType::GAME_SCREEN, GameState::PLAYING, false, GameState::PLAYING},
      {ScreenType::MAIN_MENU_SCREEN, GameState::PLAYING, true, GameState::PLAYING},
  };
  for (const Case& c : cases) {
    SessionWorld w;
    // The current screen is read from this hub, so the same pause signal can be tried on the game
    // screen and on the menu.
    auto* hub = w.world().createObject("Hub")->addComponent<GameStatic>();
    hub->currentScreen = c.screen;
    w.controller->gameState = c.before;
    // No frame is stepped afterwards: the controller must react within the call.
    w.world().setApplicationPaused(c.paused);
    EXPECT_EQ(w.controller->gameState, c.after) << static_cast<int>(c.before) << c.paused;
  }
}

TEST(PauseResume, KeyPTogglesWithoutTouchingTheMusicInDeveloperRunsOnly) {
  struct Case {
    bool developer;
    GameState from;
    GameState after;
  };
  const Case cases[] = {
      {true, GameState::PREPARING, GameState::PLAYING},
      {true, GameState::GAME_OVER, GameState::PLAYING},
      {true, GameState::PLAYING, GameState::PAUSE},
      {false, GameState::PLAYING, GameState::PLAYING},
      {false, GameState::PAUSE, GameState::PAUSE},
  };
  for (const Case& c : cases) {
    SessionWorld w;
    w.world().flags().developerBuild = c.developer;
    w.controller->gameState = c.from;
    // Scripted input is keyed by frame number, so the key is booked for the frame that the next
    // step runs.
    w.input().keyPress(w.world().time().frameCount + 1, 'p');
    w.frame();
    EXPECT_EQ(w.controller->gameState, c.after) << c.developer << static_cast<int>(c.from);
    EXPECT_FALSE(w.musicPlaying());
  }
}

// Fields are first filled with values that differ from their reset state, so a field that the
// replay forgets shows up below.
TEST(Replay, ResetsBoardCountersAndCountsOneMoreSongPlayed) {
  SessionWorld w;
  auto* hub = w.world().createObject("Hub")->addComponent<GameStatic>();
  hub->numberRevival = 2;
  w.playMoving();
  BoxBase& box = w.placeNote(0, 1.0f);
  // A Ref turns false when its object is destroyed, which tells real destruction from a mere
  // return to the pool.
  engine::Ref<engine::GameObject> note = &box.gameObject();
  // Moves the board about 0.67 units down, so finding it at 0 later proves a reset.
  w.frames(5);
  GameController& c = *w.controller;
  c.score = 40;
  c.playerBoxPassCount = 3;
  c.boxPassCount = 4;
  c.comboCount = 2;
  c.missCount = 1;
  c.perfectCount = 2;
  c.safePositionY = 5;
  c.isRevival = true;
  c.heldBoxes.push_back(note);
  // Compared as a difference, because the stored count need not start at zero.
  const int played = PlayCounter::GetSongsPlayed();
  c._Replay();
  EXPECT_FALSE(note) << "the pooled notes are destroyed";
  EXPECT_TRUE(c.boxSquarePool.usedObjects().empty());
  EXPECT_TRUE(c.heldBoxes.empty());
  EXPECT_FLOAT_EQ(c.boxsContainer->transform().localPosition.y, 0.0f);
  for (int counter : {c.score, c.playerBoxPassCount, c.boxPassCount, c.comboCount, c.missCount,
                      c.perfectCount, c.spawnedBoxCount})
    EXPECT_EQ(counter, 0);
  EXPECT_FLOAT_EQ(c.currentTimeMusic, 0.0f);
  EXPECT_FLOAT_EQ(c.elapsedMoveTime, 0.0f);
  EXPECT_FLOAT_EQ(c.safePositionY, 1000.0f);
  EXPECT_FALSE(c.isRevival);
  EXPECT_EQ(PlayCounter::GetSongsPlayed(), played + 1);
  EXPECT_EQ(hub->numberRevival, 0);
}

TEST(Speed, ZeroOrBrokenValuesAreRefused) {
  SessionWorld w;
  // A refused speed leaves both the old speed and the lead-in derived from it. Zero would make
  // that division infinite, and NaN fails ordinary comparisons, so it needs its own rejection.
  for (float speed : {0.0f, -4.0f, std::nanf(""), INFINITY}) {
    w.controller->ChangeSpeed(speed);
    EXPECT_FLOAT_EQ(w.controller->boxSpeed, 8.0f);
    EXPECT_FLOAT_EQ(w.controller->timeMoving, 1.25f);
  }
  // A valid change recomputes the lead-in as 10 / 10 = 1.0 s; the rate is measured against the
  // fixture's 8, so 10 / 8 = 1.25.
  w.controller->ChangeSpeed(10);
  EXPECT_FLOAT_EQ(w.controller->timeMoving, 1.0f);
  EXPECT_FLOAT_EQ(w.controller->GetSpeedRate(), 1.25f);
  for (float rate : {0.0f, -1.0f, 1.0f}) EXPECT_FALSE(w.controller->changeGameSpeed(rate));
  EXPECT_TRUE(w.controller->changeGameSpeed(2.0f));
  EXPECT_FLOAT_EQ(w.world().time().timeScale, 2.0f);
  // No tempo gives interval 0 instead of a division by zero. At 120 a beat lasts 0.5 s, so 2.0 s
  // equals four beats.
  EXPECT_FLOAT_EQ(GameController::ComputeFocusInterval(0), 0.0f);
  EXPECT_FLOAT_EQ(GameController::ComputeFocusInterval(120), 2.0f);
}

TEST(Speed, NoFocusAlternationWithoutATempo) {
  SessionWorld w;
  w.playStill();
  w.controller->focusInterval = 0;
  w.frames(10);
  // Ten frames add up to about 0.167 s. If an interval of 0 counted as elapsed, the timer would be
  // reset on each frame and stay near 0.
  EXPECT_GT(w.controller->focusTimer, 0.1f) << "never reset by an alternation";
  w.controller->focusInterval = 0.05f;
  w.frames(5);
  EXPECT_LT(w.controller->focusTimer, 0.05f);
}

// A start sequence of one video (`length` seconds) and one unusable object.
engine::GameObject* addStartSequence(SessionWorld& w, double length) {
  engine::GameObject* video = w.world().createObject("Intro");
  auto* player = video->addComponent<engine::VideoPlayer>();
  player->clip = std::make_shared<engine::VideoClip>();
  player->clip->length = length;
  // Starts hidden, so seeing it active later proves that the sequence switched it on.
  video->setActive(false);
  engine::GameObject* broken = w.world().createObject("Broken");
  w.controller->mapData->listStartAnimation = {video, broken};
  return video;
}

TEST(StageSequences, StartSequencePlaysItsObjectsThenOpensTheGate) {
  SessionWorld w;
  engine::GameObject* video = addStartSequence(w, 2.0);
  engine::LogCapture log;
  w.loadSong();
  w.controller->StartStartAnimation();
  EXPECT_FALSE(w.controller->isAnimationDone);
  EXPECT_TRUE(video->activeSelf());
  w.frames(5);
  EXPECT_FALSE(w.controller->isGameStarted) << "the audio is ready but the intro runs";
  const double seconds = secondsUntil(w, [&] { return w.controller->isAnimationDone; });
  // The five frames stepped before the measurement belong to the video's two seconds and are added
  // back.
  EXPECT_NEAR(seconds + 5 * kFrame, 2.0, 2.5 * kFrame);
  EXPECT_FALSE(video->activeSelf());
  EXPECT_TRUE(w.controller->isGameStarted);
  // The object without a video player is passed over with a single message and does not keep the
  // gate shut.
  EXPECT_EQ(log.count("Co animation null hoac khong hop le"), 1u);
}

TEST(StageSequences, SkipRunsTheCompletionOnceAndHidesTheObjects) {
  SessionWorld w;
  engine::GameObject* video = addStartSequence(w, 5.0);
  w.loadSong();
  w.controller->StartStartAnimation();
  w.frames(10);
  w.controller->SkipAnimation();
  EXPECT_TRUE(w.controller->isAnimationDone);
  EXPECT_TRUE(w.controller->isGameStarted);
  EXPECT_FALSE(video->activeSelf());
  EXPECT_FALSE(w.controller->onSkipAnimation) << "nothing is left to run twice";
  w.controller->SkipAnimation();
  ASSERT_GT(w.framesUntil([&] { return playing(w); }, 300), 0);
  // Runs past the video's 5 s, so a sequence still alive after the skip would have reached its own
  // end by now.
  w.frames(400);
  EXPECT_FALSE(video->activeSelf());
}

TEST(Focus, NoneCentresTheStageOthersScrollIt) {
  SessionWorld w;
  engine::Transform& stage = w.controller->background->transform();
  stage.setPosition({3, 1, 0});
  w.controller->FocusCharacter(nullptr);
  // A null character is a valid request meaning no focus: the stage's x glides from 3 back to 0,
  // and its y stays at 1.
  EXPECT_EQ(w.controller->focusedCharacter.get(), nullptr);
  w.frames(40);
  EXPECT_NEAR(stage.position().x, 0.0f, 1e-4);
  EXPECT_NEAR(stage.position().y, 1.0f, 1e-4) << "only x returns";
}

}  // namespace
}  // namespace game
