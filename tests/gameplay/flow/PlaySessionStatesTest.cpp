// The play session's states on the real "Game" scene where pause, the countdowns, the skip of
// the end and lose animations, window focus and the end screens meet.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Preferences.h"
#include "engine/input/SdlEventPump.h"
#include "engine/platform/haptics/Haptics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/devtools/ConsoleOverlay.h"
#include "src/foundation/StringUtils.h"
#include "src/gameplay/dialog/Dialog.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/gameplay/hud/TimeCountDown.h"
#include "src/gameplay/hud/ZemboGameResult.h"
#include "src/gameplay/letters/TextGameController.h"
#include "src/gameplay/session/GameController.h"
#include "src/gameplay/triggers/TimeMusicTrigger.h"
#include "src/ui/AlphaLoading.h"
#include "src/ui/motion/ImageAnimate.h"
#include "tests/gameplay/flow/FlowTestWorld.h"

namespace game {
namespace {

using testing::active;
using testing::PlayScene;

// Touch id of the player's other hand: the scripted note player holds long notes with the
// lane's id, so a button pressed meanwhile must not lift that finger.
constexpr int kOtherHand = 9;

// A path that finds no object counts as not shown, the same as an object that is inactive itself
// or through a parent. A negative check therefore says nothing about whether the path exists in
// the scene.
bool shown(PlayScene& play, const std::string& path) {
  const engine::GameObject* object = play.world().find(path);
  return object != nullptr && object->activeInHierarchy();
}

float musicTime(PlayScene& play) { return play.c().musicController->GetCurrentTimePlay(); }

bool countdownShown(PlayScene& play) { return shown(play, "HUD/SafeArea/StartCount"); }

// The window as the engine's event pump reports it.
void sendWindowEvent(engine::SdlEventPump& pump, PlayScene& play, Uint8 event) {
  // The braces zero the rest of the union, so the pump sees a window event with no stray data. It
  // is handed to the pump directly rather than through SDL's queue, and the frame that follows
  // lets the session react before the caller checks anything.
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  pump.handle(e, engine::Input::of(play.world()));
  play.frame();
}

// What a player sees of the HUD: which of its screens and controls are up, and the state.
std::map<std::string, bool> hudSeen(PlayScene& play) {
  // The result is compared as a whole between two runs, so it holds only facts that should match
  // whichever way a screen was reached, and no times or scores.
  std::map<std::string, bool> seen;
  for (const char* path :
       {"HUD/SafeArea/ScoreLine", "HUD/SafeArea/PauseButton", "HUD/SafeArea/MusicTimeBar",
        "HUD/SafeArea/HealthBar", "HUD/SafeArea/SkipButton", "HUD/SafeArea/StartCount",
        "HUD/SafeArea/PausePanel", "HUD/SafeArea/ReplayScreen", "HUD/SafeArea/GameResult",
        "HUD/SafeArea/GameOver"})
    seen[path] = shown(play, path);
  // A missing tap area counts as not shown, which keeps the key in the map in both runs.
  seen["tap line"] = play.c().tTapArea && play.c().tTapArea->gameObject().activeInHierarchy();
  // The state's number is part of the key, not the value: runs that end in states 3 and 4 would
  // hold "state 3" and "state 4", so their maps differ and the failure message prints both.
  seen["state " + std::to_string(static_cast<int>(play.c().gameState))] = true;
  return seen;
}

// The cases differ only in how they reach a countdown; from there on they share the same pause,
// wait and resume. A fresh scene is built for each, so no state carries over from one to the next.
TEST(PlaySessionStates, APauseInAnyCountdownHoldsItUntilThePlayerResumes) {
  enum class Countdown { FirstStart, AfterRevival, AfterResume };
  for (Countdown which : {Countdown::FirstStart, Countdown::AfterRevival, Countdown::AfterResume}) {
    SCOPED_TRACE(static_cast<int>(which));
    // The ad format is there for the revival case, which waits for an ad to show; the other two
    // cases never look at the ads.
    PlayScene play({"--mode", "free", "--song", "nang-som"},
                   engine::AdFormat::RewardedInterstitial);
    GameController& c = play.c();
    if (which == Countdown::AfterRevival) {
      // The note player is not asked for, so the song is lost and the revival offer comes up.
      ASSERT_TRUE(play.until([&] { return active(c.gameUI->gReplayScreen); }, 120));
      EXPECT_FALSE(shown(play, "HUD/SafeArea/PauseButton"))
          << "no pause button on the revival offer";
      // Nothing is pressed on the offer: the ad has to come up by itself. Finishing it is what
      // grants the revival, and with it the countdown awaited below.
      ASSERT_TRUE(play.until([&] { return play.ads->isShowing(); }, 6));
      ASSERT_TRUE(play.ads->finishShow());
    } else if (which == Countdown::AfterResume) {
      // Music past 1 proves that the first countdown is over, so the one found after the resume
      // can only be the resume's own.
      ASSERT_TRUE(play.until([&] { return c.isPlaying() && musicTime(play) > 1; }, 20));
      ASSERT_TRUE(play.press("HUD/SafeArea/PauseButton"));
      ASSERT_TRUE(play.press("HUD/SafeArea/PausePanel/Box/PlayButton"));
    }
    ASSERT_TRUE(play.until([&] { return countdownShown(play); }, 20));
    // The revival's loading overlay fades out first; it takes the taps while it shows.
    ASSERT_TRUE(play.until([&] { return !AlphaLoading::HasInstance(); }, 1));
    // Waiting for the overlay ran more frames, so the countdown is checked again: had it ended
    // meanwhile, the press below would pause a running song and the test would prove nothing about
    // countdowns.
    ASSERT_TRUE(countdownShown(play));
    ASSERT_TRUE(play.press("HUD/SafeArea/PauseButton"))
        << "the pause button is up in the countdown";
    EXPECT_EQ(c.gameState, GameState::PAUSE);
    EXPECT_FALSE(countdownShown(play)) << "the countdown stops with the pause";
    // Read after the pause took effect. After a revival or a resume this is well into the song, so
    // the later checks compare with this time and not with zero.
    const float pausedAt = musicTime(play);
    // A countdown that was only hidden, but still ran on, would start the song during this wait
    // and change the state or the music time checked next.
    play.seconds(5);
    EXPECT_EQ(c.gameState, GameState::PAUSE) << "the countdown did not start the song";
    EXPECT_TRUE(shown(play, "HUD/SafeArea/PausePanel"));
    EXPECT_NEAR(musicTime(play), pausedAt, 0.02f) << "no music under the pause panel";

    ASSERT_TRUE(play.press("HUD/SafeArea/PausePanel/Box/PlayButton"));
    EXPECT_TRUE(countdownShown(play)) << "resume counts down again";
    ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 6));
    // The playing state alone does not show that the music runs, so its time must also move on,
    // for example from 12.0 to beyond 12.5.
    ASSERT_TRUE(play.until([&] { return musicTime(play) > pausedAt + 0.5f; }, 6))
        << "the music goes on after the countdown";
    EXPECT_FALSE(shown(play, "HUD/SafeArea/PausePanel"));
  }
}

// Every stage ends a won song with its end animation and a lost one with its lose animation;
// the skip button leads to the same screen, in the same state, as watching it to its end.
TEST(PlaySessionStates, SkippingTheEndOrLoseAnimationLeadsToTheScreenItWouldHave) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    // Passed on to the wait for the animation: with the notes tapped the song is won, without them
    // the health runs out.
    bool tapNotes;
    const char* screen;  // what the animation leads to
  };
  const Case cases[] = {
      {"won song", {"--mode", "free", "--song", "tutorial"}, true, "HUD/SafeArea/GameResult"},
      {"lost song", {"--mode", "free", "--song", "nang-som"}, false, "HUD/SafeArea/GameOver"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::map<std::string, bool> watched;
    // The order matters: the watched run comes first and fills the map that the skipped run is
    // compared with.
    for (bool skip : {false, true}) {
      SCOPED_TRACE(skip ? "skipped" : "watched");
      PlayScene play(test.args);
      GameController& c = play.c();
      ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 20));
      // The skip button is the sign that the end or lose animation has begun. The long limit
      // covers the whole song, since the winning case has to play it through.
      ASSERT_TRUE(
          play.until([&] { return shown(play, "HUD/SafeArea/SkipButton"); }, 150, test.tapNotes))
          << "the animation starts with its skip button";
      if (skip) {
        ASSERT_TRUE(play.press("HUD/SafeArea/SkipButton"));
      }
      ASSERT_TRUE(play.until([&] { return shown(play, test.screen); }, 20));
      // Both runs are looked at the same half second after their screen came up, so that what is
      // still settling on the HUD does not count as a difference.
      play.seconds(0.5);
      const std::map<std::string, bool> seen = hudSeen(play);
      // These are checked in both runs because equal maps are not enough: a pause button left up
      // in both would still compare as equal.
      EXPECT_FALSE(seen.at("HUD/SafeArea/PauseButton"));
      EXPECT_FALSE(seen.at("HUD/SafeArea/SkipButton"));
      EXPECT_FALSE(seen.at("HUD/SafeArea/MusicTimeBar"));
      EXPECT_FALSE(seen.at("tap line"));
      if (!skip) {
        watched = seen;
      } else {
        EXPECT_EQ(seen, watched);
      }
    }
  }
}

// Focus is lost in three situations: during play, during the first countdown and when the player
// has already paused. In the last one the loss meets a session that is paused already and must
// leave it so, not toggle it back to playing.
TEST(PlaySessionStates, FocusLossPausesAndOnlyThePlayerResumes) {
  enum class When { Playing, FirstCountdown, PausedByThePlayer };
  for (When when : {When::Playing, When::FirstCountdown, When::PausedByThePlayer}) {
    SCOPED_TRACE(static_cast<int>(when));
    PlayScene play({"--mode", "free", "--song", "nang-som"});
    GameController& c = play.c();
    engine::SdlEventPump pump(play.world(), nullptr);
    if (when == When::FirstCountdown) {
      ASSERT_TRUE(play.until([&] { return countdownShown(play); }, 20));
    } else {
      ASSERT_TRUE(play.until([&] { return c.isPlaying() && musicTime(play) > 1; }, 20));
    }
    if (when == When::PausedByThePlayer) {
      ASSERT_TRUE(play.press("HUD/SafeArea/PauseButton"));
    }
    sendWindowEvent(pump, play, SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(c.gameState, GameState::PAUSE);
    EXPECT_TRUE(shown(play, "HUD/SafeArea/PausePanel"));
    const float pausedAt = musicTime(play);
    // Time passes on both sides of the focus gain: the first wait catches a song that goes on
    // while the window is away, the second one a resume that comes with a delay after the return.
    play.seconds(4);
    sendWindowEvent(pump, play, SDL_WINDOWEVENT_FOCUS_GAINED);
    play.seconds(4);
    EXPECT_EQ(c.gameState, GameState::PAUSE) << "coming back does not resume by itself";
    EXPECT_TRUE(shown(play, "HUD/SafeArea/PausePanel"));
    EXPECT_NEAR(musicTime(play), pausedAt, 0.02f) << "the song did not start unseen";
    // The play button still works after the focus changes, so the pause they caused is an ordinary
    // one that the player can end.
    ASSERT_TRUE(play.press("HUD/SafeArea/PausePanel/Box/PlayButton"));
    EXPECT_TRUE(play.until([&] { return c.isPlaying(); }, 6));
  }
}

// A long note held when the hold ends any other way than the finger's release.
TEST(PlaySessionStates, EveryEndOfAHoldStopsItsVibrationAndLaneLoop) {
  enum class End { Pause, HealthRunsOut, SongEnds, SceneReplaced };
  for (End end : {End::Pause, End::HealthRunsOut, End::SongEnds, End::SceneReplaced}) {
    SCOPED_TRACE(static_cast<int>(end));
    PlayScene play({"--mode", "free", "--song", "nang-som"});
    GameController& c = play.c();
    // Haptics are looked up by world and not by scene, so this reference is still used after
    // "Home" has replaced the play scene.
    engine::Haptics& haptics = engine::Haptics::of(play.world());
    ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 20));
    // The note player is on here, since only a held long note starts the continuous vibration that
    // the rest of the test watches.
    ASSERT_TRUE(play.until([&] { return haptics.continuousPlaying(); }, 60, true))
        << "a long note is held";
    // Looks for the player's long note that is touched and not yet ended, leaving out the
    // opponent's notes and empty pool entries. If none is found the lane stays -1 and the
    // assertion stops the test before -1 could be used as an index.
    int lane = -1;
    for (const auto& object : c.boxSquareLongPool.usedObjects())
      if (const BoxBase* box = object ? object->getComponent<BoxBase>() : nullptr;
          box != nullptr && !box->isOpponent && box->isTouched && !box->isEnded)
        lane = box->lane;
    ASSERT_GE(lane, 0);
    const engine::Ref<ImageAnimate> receptor = c.listTouchEffect.at(static_cast<size_t>(lane));
    // Makes sure the loop really runs before the hold ends; otherwise the check that it stopped
    // would pass without showing anything.
    ASSERT_TRUE(receptor && receptor->isPlaying && receptor->isLoop);
    switch (end) {
      case End::Pause:
        ASSERT_TRUE(play.press("HUD/SafeArea/PauseButton", kOtherHand));
        break;
      case End::HealthRunsOut:
        // Twice the maximum empties the bar whatever health is left: with a maximum of 100, a
        // decrease of 200 is enough even for a full bar.
        c.healthBar->Decrease(static_cast<float>(c.healthBar->maxHealth) * 2);
        break;
      case End::SongEnds:
        c.EndSong();
        break;
      case End::SceneReplaced:
        ASSERT_TRUE(play.world().scenes().loadSceneNow("Home"));
        break;
    }
    // One frame is all that the vibration and the lane loop get to stop, so an end that leaves
    // them running for longer fails.
    play.frame();
    EXPECT_FALSE(haptics.continuousPlaying());
    // When the scene has been replaced the receptor went with it, so it must not be dereferenced;
    // the haptics check above is the one that covers this case.
    if (end != End::SceneReplaced) {
      EXPECT_FALSE(receptor->isPlaying) << "the lane loop stopped";
    }
  }
}

TEST(PlaySessionStates, ThePKeyActsOnlyInDeveloperRunsAndNeverWhileTheConsoleTypes) {
  struct Case {
    const char* name;
    bool developer;
    bool consoleOpen;
    GameState after;
  };
  const Case cases[] = {
      {"player's run", false, false, GameState::PLAYING},
      {"developer run", true, false, GameState::PAUSE},
      {"developer typing in the console", true, true, GameState::PLAYING},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    PlayScene play({"--mode", "free", "--song", "nang-som"});
    GameController& c = play.c();
    play.world().flags().developerBuild = test.developer;
    // The console is installed in the player's run too, so the cases differ only in the developer
    // flag and in whether the console is open.
    ConsoleOverlay* console = installConsoleOverlay(play.world());
    ASSERT_NE(console, nullptr);
    ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 20));
    auto& input = engine::ScriptedInput::of(play.world());
    if (test.consoleOpen) {
      // Scripted keys carry the number of the frame they belong to. This one is set for the next
      // frame, and two frames are run so that it is both read and acted on before the check.
      input.keyPress(play.world().time().frameCount + 1, SDLK_BACKQUOTE);
      play.frame();
      play.frame();
      ASSERT_TRUE(console->isOpen());
    }
    // SDL reports a typed letter twice, as a key event and as text input. Both are sent, so the
    // open console gets its letter while the pause shortcut sees the same key press it would see
    // in play.
    input.keyPress(play.world().time().frameCount + 1, 'p');
    input.text(play.world().time().frameCount + 1, "p");
    play.frame();
    play.frame();
    EXPECT_EQ(c.gameState, test.after);
  }
}

// Two presses follow each other with no wait between them. The first case presses one button
// twice, the second goes from home to replay, so the guard has to cover the screen and not just a
// single button.
TEST(PlaySessionStates, AGameOverScreenTakesOnePress) {
  struct Case {
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"HUD/SafeArea/GameOver/ReplayButton", "HUD/SafeArea/GameOver/ReplayButton"},
      {"HUD/SafeArea/GameOver/HomeButton", "HUD/SafeArea/GameOver/ReplayButton"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.first);
    PlayScene play({"--mode", "free", "--song", "nang-som"});
    GameController& c = play.c();
    ASSERT_TRUE(play.until([&] { return active(c.gameUI->gGameOver); }, 150));
    play.seconds(0.5);
    // Capturing starts only once the screen is up, so messages from the song before it cannot
    // affect the check at the end.
    engine::LogCapture log;
    ASSERT_TRUE(play.press(test.first));
    EXPECT_TRUE(play.press(test.second)) << "the screen is still up";
    // The reference turns false once the controller is destroyed, which makes it possible to ask
    // whether the scene has been left without touching a dead object.
    const engine::Ref<GameController> session = &c;
    play.seconds(0.8);
    ASSERT_TRUE(session) << "still on the game-over screen";
    // The log is read 2.3 seconds after the second press (0.8 + 1.5), which gives a second exit
    // routine time to run into the message that a repeated exit writes.
    play.seconds(1.5);
    // A second routine would replay the end sound and trigger and then try a second exit.
    EXPECT_FALSE(log.contains("already being left")) << "a second routine ran";
  }
}

TEST(PlaySessionStates, AStageDialogueLoadedAgainShowsTheNewTextAndFinishesOnce) {
  struct Case {
    const char* name;
    bool whileOpen;
  };
  for (const Case& test : {Case{"after it closed", false}, Case{"while it is open", true}}) {
    SCOPED_TRACE(test.name);
    PlayScene play({"--mode", "free", "--song", "nang-som"});
    // With automatic answers off the dialogue stays open on its first line, which is the state
    // that the reload has to meet.
    play.answerDialogues = false;
    std::vector<Dialog*> dialogs;
    ASSERT_TRUE(play.until(
        [&] {
          // Emptied on each poll, so that front() comes from the current search and not from an
          // earlier one.
          dialogs.clear();
          play.world().findObjectsOfType(dialogs);
          return !dialogs.empty() && !dialogs.front()->isClosed();
        },
        10))
        << "the stage's dialogue opens before the song";
    const engine::Ref<Dialog> dialog = dialogs.front();
    int firstFinished = 0;
    if (test.whileOpen) {
      // This load replaces the stage's own dialogue and is itself replaced by the load below while
      // still open. Its callback must run then, exactly once, because whoever waits on it would
      // otherwise wait forever.
      dialog->Load("maps/nang-somDialogue", [&] { ++firstFinished; });
    } else {
      play.answerDialogues = true;
      ASSERT_TRUE(play.until([&] { return dialog->isClosed(); }, 30));
      play.answerDialogues = false;
    }
    int finished = 0;
    dialog->Load("maps/nang-somDialogue", [&] { ++finished; });
    play.seconds(0.2);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isClosed());
    EXPECT_TRUE(dialog->gameObject().activeInHierarchy()) << "shown again";
    EXPECT_EQ(dialog->lineIndex, 0) << "from its first line";
    if (test.whileOpen) {
      EXPECT_EQ(firstFinished, 1) << "the replaced caller is not left waiting";
    }
    play.answerDialogues = true;
    ASSERT_TRUE(play.until([&] { return dialog->isClosed(); }, 30));
    // The extra half second gives a second, late call of the callback time to show up in the
    // count.
    play.seconds(0.5);
    EXPECT_EQ(finished, 1);
  }
}

TEST(PlaySessionStates, AWonSongsScoreIsStoredAsTheResultScreenOpens) {
  PlayScene play({"--mode", "free", "--song", "tutorial"});
  GameController& c = play.c();
  ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 20));
  ASSERT_TRUE(play.until([&] { return active(c.gameUI->gGameResult); }, 120, true));
  play.seconds(0.3);
  const int won = c.score;
  ASSERT_GT(won, 0);
  {
    // A second Preferences object reads the file itself, so the check sees what has been written
    // to disk and not what the running game holds in memory. The default of -1 tells a missing
    // entry from a stored score of 0.
    engine::Preferences onDisk(play.dataFolder() / engine::Preferences::kDefaultFileName);
    EXPECT_EQ(onDisk.getInt("high_score_tutorial", -1), won) << "kept if the game ends here";
  }
  const auto* result = c.gameUI->gGameResult->getComponent<ZemboGameResult>();
  EXPECT_NE(result->txtResult->text.find("High score: " + StringUtils::getNumberDot(won)),
            std::string::npos)
      << result->txtResult->text;
  // Before continue the run's score equals the song's; the press then clears it in free play.
  // Checking both sides shows that it is the press that resets it.
  EXPECT_EQ(LevelController::ins->currentScore, won);
  ASSERT_TRUE(play.press("HUD/SafeArea/GameResult/Box/ContinueButton"));
  EXPECT_EQ(LevelController::ins->currentScore, 0)
      << "free play's next song starts without the last one's points";
}

// Free play goes on down the list to the next song the player has unlocked, or back to the
// song list when there is none.
TEST(PlaySessionStates, FreePlaysContinuePlaysOnlyUnlockedSongs) {
  struct Case {
    const char* name;
    std::vector<std::string> unlocked;  // of the songs after "tutorial"
    const char* next;                   // empty: back to the song list
  };
  const Case cases[] = {
      {"a locked song is passed over", {"pho-dem"}, "pho-dem"},
      {"nothing unlocked is left", {}, ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    PlayScene play({"--mode", "free", "--song", "tutorial"});
    GameController& c = play.c();
    ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 20));
    const auto& list = LevelController::ins->listSong;
    // Sets the status of all songs after the current one, so the outcome does not depend on what
    // the catalogue unlocks at first. With only pho-dem open, the songs between it and tutorial
    // have to be passed over.
    for (size_t i = static_cast<size_t>(LevelController::ins->currentSongId) + 1; i < list.size();
         ++i) {
      const bool open =
          std::find(test.unlocked.begin(), test.unlocked.end(), list[i]->id) != test.unlocked.end();
      GameStatic::setSongStatus(list[i]->id, open ? 1 : 0);
      list[i]->IsOnline = false;
    }
    ASSERT_TRUE(play.until([&] { return active(c.gameUI->gGameResult); }, 120, true));
    play.seconds(0.3);
    const engine::Ref<GameController> first = &c;
    ASSERT_TRUE(play.press("HUD/SafeArea/GameResult/Box/ContinueButton"));
    if (std::string(test.next).empty()) {
      EXPECT_TRUE(
          play.until([&] { return play.world().scenes().activeSceneName() == "LevelSelect"; }, 8));
      continue;
    }
    // Play reloads the same scene, so its name cannot tell the old session from the new. The wait
    // needs the old controller gone, a new one in place and its song chosen, tested in that order
    // so that a null THIS is never dereferenced.
    ASSERT_TRUE(play.until(
        [&] { return !first && GameController::THIS && !GameController::THIS->songID.empty(); },
        8));
    EXPECT_EQ(GameController::THIS->songID, test.next);
    play.seconds(0.5);
    GameController& next = *GameController::THIS;
    ASSERT_TRUE(next.gameUI && next.gameUI->textInfo);
    // The space after the zero makes sure that the number ends there, so the score shown is 0 and
    // not one that merely starts with it.
    EXPECT_NE(next.gameUI->textInfo->text.find("Score:0 "), std::string::npos)
        << next.gameUI->textInfo->text;
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The letter keys are pressed through the colliders laid over them, by the other hand.
void tapLetter(PlayScene& play, const engine::Text& key) {
  // An assertion in a helper returns only from the helper: a failed press is recorded, but the
  // calling test goes on.
  ASSERT_TRUE(play.press(&key.gameObject(), kOtherHand));
}

// Returns the first active key that shows the letter, or with wanted false the first that shows
// another one. With keys A and B and the letter A, true gives A and false gives B; null means that
// no active key fits.
const engine::Text* keyShowing(const TextGameController& game, const std::string& letter,
                               bool wanted) {
  for (const auto& key : game.textList)
    if (key && key->gameObject().activeInHierarchy() && (key->text == letter) == wanted)
      return key.get();
  return nullptr;
}

// The stage's letter game among the play scene's other screens.
TEST(PlaySessionStates, TheLetterGameTakesItsPlaceAmongTheOtherScreens) {
  enum class Then { Pause, Loss, SongEnd, RightWord, WrongLetter, PausedAtItsCue };
  for (Then then : {Then::Pause, Then::Loss, Then::SongEnd, Then::RightWord, Then::WrongLetter,
                    Then::PausedAtItsCue}) {
    SCOPED_TRACE(static_cast<int>(then));
    PlayScene play({"--mode", "free", "--song", "nang-som"});
    GameController& c = play.c();
    ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 20));
    ASSERT_TRUE(TextGameController::ins);
    TextGameController& game = *TextGameController::ins;
    if (then == Then::PausedAtItsCue) {
      // The stage's cue goes off while the pause panel is up.
      ASSERT_TRUE(play.until([&] { return musicTime(play) > 2.0f; }, 10, true));
      // Music time stands still from here on, so the cue's own moment cannot come; that is why its
      // first trigger is fired by hand below.
      ASSERT_TRUE(play.press("HUD/SafeArea/PauseButton", kOtherHand));
      engine::Transform* cue = c.mapData->transform().find("LetterCue");
      ASSERT_NE(cue, nullptr);
      cue->gameObject().getComponent<TimeMusicTrigger>()->listTrigger.at(0)->Trigger();
      play.seconds(4);
      EXPECT_FALSE(game.isOpen()) << "not opened under the pause panel";
      // The request is kept and not dropped: it waits through the pause and opens the game once
      // play goes on.
      EXPECT_TRUE(game.isWaitingToOpen());
      ASSERT_TRUE(play.press("HUD/SafeArea/PausePanel/Box/PlayButton"));
      EXPECT_TRUE(play.until([&] { return game.isOpen(); }, 8, true)) << "opens once play is on";
      EXPECT_TRUE(c.isPlaying());
      // The game is already open in this case, so the common wait for the cue and the switch below
      // are left out.
      continue;
    }
    ASSERT_TRUE(play.until([&] { return game.isOpen(); }, 40, true)) << "the cue opens it";
    ASSERT_FALSE(game.letters().empty());
    TimeCountDown& countdown = *game.timeCountDown;
    switch (then) {
      case Then::Pause: {
        ASSERT_TRUE(play.press("HUD/SafeArea/PauseButton", kOtherHand));
        // Taken once the pause is in force, so the same value serves to show that the countdown
        // stands still for 3 seconds and later runs on.
        const float left = countdown.time;
        const engine::Text* key = keyShowing(game, game.letters()[0], true);
        ASSERT_NE(key, nullptr);
        engine::UiRaycastHit hit;
        // Asks the event system what a touch at the key's centre would reach first. The letter
        // game is still open, so only the canvas order keeps its keys from being hit.
        ASSERT_TRUE(engine::EventSystem::of(play.world()).raycast(key->screenRect().center(), hit));
        EXPECT_EQ(hit.canvas->gameObject().name(), "HUD") << "the pause panel is over the game";
        tapLetter(play, *key);
        play.seconds(3);
        EXPECT_EQ(game.lettersFound, 0) << "no letter is taken under the pause panel";
        EXPECT_NEAR(countdown.time, left, 0.01f) << "its countdown waits for the song";
        EXPECT_TRUE(game.isOpen());
        ASSERT_TRUE(play.press("HUD/SafeArea/PausePanel/Box/PlayButton"));
        ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 6));
        play.seconds(2.5);
        EXPECT_LT(countdown.time, left - 1) << "and runs on with it";
        break;
      }
      case Then::Loss:
      case Then::SongEnd:
        if (then == Then::Loss)
          c.healthBar->Decrease(static_cast<float>(c.healthBar->maxHealth) * 2);
        else
          c.EndSong();
        play.frame();
        EXPECT_FALSE(game.isOpen()) << "the game goes with the song";
        // Checked at once and again after 3 seconds, so that a game that closes with the song but
        // opens again later is caught too.
        play.seconds(3);
        EXPECT_FALSE(game.isOpen());
        break;
      case Then::RightWord:
        // The letters are tapped in the word's order, and the key is looked up afresh before each
        // tap because the board may change with a letter taken.
        for (const std::string& letter : game.letters()) {
          const engine::Text* key = keyShowing(game, letter, true);
          ASSERT_NE(key, nullptr) << letter;
          tapLetter(play, *key);
        }
        ASSERT_TRUE(game.txtVerdict);
        EXPECT_TRUE(game.txtVerdict->gameObject().activeInHierarchy());
        EXPECT_EQ(game.txtVerdict->text, game.rightText);
        EXPECT_TRUE(game.isOpen()) << "the player sees the verdict first";
        // The verdict is up while the game is still open, and 1.5 seconds later the game has
        // closed by itself.
        play.seconds(1.5);
        EXPECT_FALSE(game.isOpen());
        break;
      case Then::WrongLetter: {
        const engine::Text* key = keyShowing(game, game.letters()[0], false);
        // With no other letter on the board there is no wrong key to tap. GTEST_SKIP returns from
        // the whole test function, not just from this case.
        if (key == nullptr) GTEST_SKIP() << "a word of one letter only";
        tapLetter(play, *key);
        ASSERT_TRUE(game.txtVerdict);
        EXPECT_TRUE(game.txtVerdict->gameObject().activeInHierarchy());
        EXPECT_EQ(game.txtVerdict->text, game.wrongText);
        play.seconds(1.5);
        EXPECT_FALSE(game.isOpen());
        break;
      }
      case Then::PausedAtItsCue:
        break;
    }
  }
}

}  // namespace
}  // namespace game
