/*
 * Follows a song from its end or the player's death to the scene that comes next, on a small song
 * list of its own. The fixture's play() starts a run at a chosen song, builds the play scene and
 * puts it straight into play; the tests then call the controller's end, revival, replay and exit
 * methods themselves. Results are read from the state they share: the run's scores and song index,
 * the recorded progression events, the log and the list of loaded scenes. Simulated time has to be
 * advanced for the exits to finish, so a scene change is checked only after flow.seconds() or
 * flow.frames().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/haptics/Haptics.h"
#include "src/data/GameStatic.h"
#include "src/data/PlayCounter.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/online/FrcUpdt.h"
#include "tests/gameplay/flow/FlowTestWorld.h"

namespace game {
namespace {

using testing::FlowWorld;
using testing::SongSpec;

// Story week 0 has two songs, week 1 one: the list is flow-song, flow-locked, flow-ending.
const std::vector<SongSpec> kSongs = {
    {"flow-song", 0, true, ""},
    {"flow-locked", 0, true, ""},
    {"flow-ending", 1, true, ""},
};

class SongEndTest : public ::testing::Test {
 protected:
  // A session of song `index` whose stage is loaded and which is playing.
  GameController& play(GameMode mode, int index) {
    // The run has to be chosen before the scene is built, since the scene loads the stage of the
    // current song. The pointer is kept for the tests, which read scores and indices from it.
    run = &flow.run(kSongs, mode, index);
    GameController& c = flow.buildPlayScene();
    flow.frames(1);
    // Not an assertion that returns, because ASSERT_ macros work only in functions that return
    // void.
    EXPECT_TRUE(c.isStageLoaded);
    // Set by hand so that the tests need not sit through the start of the song.
    c.gameState = GameState::PLAYING;
    return c;
  }
  bool shown(const engine::Ref<engine::GameObject>& screen) {
    // Looks at the screen's own switch only, not at its parents; a null reference counts as not
    // shown.
    return screen && screen->activeSelf();
  }
  size_t heavyImpacts() {
    return engine::Haptics::of(flow.world()).count(engine::HapticKind::HeavyImpact);
  }

  // Declared before the world, so capturing is already on while the world is built and ends only
  // after it is destroyed.
  engine::LogCapture log;
  FlowWorld flow;
  LevelController* run = nullptr;
};

TEST_F(SongEndTest, ADeathOnTheFirstSongChangesNothing) {
  GameController& c = play(GameMode::StoryMode, 0);
  // Death is tried both ways, by emptying the health bar and by calling the controller directly;
  // on the list's first song neither may end play.
  c.healthBar->Decrease(1000);
  c.PreGameOver();
  EXPECT_EQ(c.gameState, GameState::PLAYING);
  EXPECT_FALSE(log.contains("PreGameOver"));
  EXPECT_EQ(flow.progressions("fail"), 0u);
  EXPECT_FALSE(shown(c.gameUI->gReplayScreen));
}

TEST_F(SongEndTest, TheHealthBarEmptyingEndsPlayOnceEvenWhenItDiesTwice) {
  GameController& c = play(GameMode::StoryMode, 1);
  c.score = 120;
  // Three deaths in all: two through the bar and one by a direct call. The log line, the fail
  // event and the heavy impact must still be counted once.
  c.healthBar->Decrease(1000);
  c.healthBar->Decrease(1000);
  c.PreGameOver();
  EXPECT_EQ(c.gameState, GameState::GAME_OVER);
  EXPECT_EQ(log.count("PreGameOver"), 1u);
  ASSERT_EQ(flow.progressions("fail"), 1u);
  const nlohmann::json* fail = flow.lastProgression("fail");
  EXPECT_EQ(fail->value("name", ""), "song_index_1");
  EXPECT_EQ(fail->value("score", 0), 120);
  EXPECT_EQ(heavyImpacts(), 1u);
  EXPECT_TRUE(shown(c.gameUI->gReplayScreen)) << "no lose animations: the offer at once";
  EXPECT_TRUE(c.isAnimationDone);
}

TEST_F(SongEndTest, ADeathAfterTheSongEndedIsIgnored) {
  GameController& c = play(GameMode::StoryMode, 1);
  c.EndSong();
  c.PreGameOver();
  EXPECT_EQ(c.gameState, GameState::PRE_GAME_OVER);
  EXPECT_TRUE(shown(c.gameUI->gGameResult));
  EXPECT_FALSE(shown(c.gameUI->gReplayScreen));
  EXPECT_EQ(flow.progressions("fail"), 0u);
}

TEST_F(SongEndTest, WithoutEndAnimationsTheResultShowsInTheSameFrameAndTheNextSongPreloads) {
  GameController& c = play(GameMode::StoryMode, 1);
  run->isBoostSpeedUp = true;
  // No frame is run between this call and the checks below, so the result has to be up when
  // EndSong returns.
  c.EndSong();
  EXPECT_TRUE(log.contains("Song end. Start bonus time"));
  EXPECT_EQ(c.gameState, GameState::PRE_GAME_OVER);
  EXPECT_TRUE(shown(c.gameUI->gGameResult));
  EXPECT_TRUE(c.isAnimationDone);
  EXPECT_FALSE(run->isBoostSpeedUp);
  ASSERT_TRUE(c.nextSceneLoad);
  EXPECT_EQ(c.nextSceneLoad->sceneName(), "Game");
  // The next scene loads in the background but may not activate, which is why no scene change is
  // recorded even 2 seconds later.
  EXPECT_FALSE(c.nextSceneLoad->allowSceneActivation);
  const auto preload = c.nextSceneLoad;
  c.StartLoadNextLevel();
  EXPECT_EQ(c.nextSceneLoad, preload) << "one preload per scene";
  flow.seconds(2);
  EXPECT_TRUE(flow.loadedScenes.empty()) << "held until the player goes on";
}

TEST_F(SongEndTest, EndAnimationsComeBeforeTheResult) {
  GameController& c = play(GameMode::StoryMode, 2);
  flow.frames(3);  // the start animation is over
  c.gameState = GameState::PLAYING;
  c.EndSong();
  EXPECT_FALSE(c.isAnimationDone);
  EXPECT_FALSE(shown(c.gameUI->gGameResult));
  // The two waits lie on either side of the one-second delay: nothing at 0.9, the result at 1.2.
  flow.seconds(0.9);
  EXPECT_FALSE(shown(c.gameUI->gGameResult)) << "a second before the first animation";
  flow.seconds(0.3);
  EXPECT_TRUE(shown(c.gameUI->gGameResult));
  EXPECT_TRUE(c.nextSceneLoad);
}

TEST_F(SongEndTest, ContinueOnTheLastStorySongCompletesItAddsTheScoreAndGoesHome) {
  GameConfig::isCallApi = 1;
  GameController& c = play(GameMode::StoryMode, 2);
  c.score = 500;
  c.EndSong();
  c.NextLevel();
  // The second call must be turned away by the exit already under way: one complete event is sent
  // and the run's score is 500, not 1000.
  c.NextLevel();  // a second tap on continue
  ASSERT_EQ(flow.progressions("complete"), 1u);
  const nlohmann::json* complete = flow.lastProgression("complete");
  EXPECT_EQ(complete->value("name", ""), "song_index_2");
  EXPECT_EQ(complete->value("score", 0), 500);
  EXPECT_EQ(run->currentScore, 500);
  EXPECT_EQ(GameStatic::getHighScore("flow-ending"), 500);
  EXPECT_TRUE(FrcUpdt::activeCheck) << "a forced-update check runs";
  EXPECT_TRUE(log.contains("The play scene is already being left"));
  flow.seconds(0.9);
  EXPECT_TRUE(flow.loadedScenes.empty()) << "one second before the menus";
  flow.seconds(0.3);
  EXPECT_EQ(flow.loadedScenes, std::vector<std::string>{"Home"});
}

TEST_F(SongEndTest, ContinueWithANextSongUnlocksItAndReloadsThePlayScene) {
  GameController& c = play(GameMode::StoryMode, 0);
  c.score = 40;
  c.EndSong();
  c.NextLevel();
  EXPECT_EQ(run->currentSongId, 1);
  EXPECT_TRUE(GameStatic::isSongUnlock("flow-locked"));
  // Less than the one second that the way to the menus takes, so this shows that reloading for the
  // next song does not wait for that delay.
  flow.seconds(0.7);
  ASSERT_EQ(flow.loadedScenes, std::vector<std::string>{"Game"}) << "no ad: at once";
  EXPECT_EQ(run->GetCurrentSong()->id, "flow-locked");
}

// Where continue leads: the run's next song reloads "Game", else the run's own menu; a
// forced-update check is made either way.
struct ContinueCase {
  const char* name;
  GameMode mode;
  const char* eventId;
  int from;
  const char* expectScene;
  int expectIndex;
  int expectRunScore;  // free play scores each song alone
};

void PrintTo(const ContinueCase& c, std::ostream* out) { *out << c.name; }

// SongEndTest is a plain fixture, so the parameter comes in through a second base class.
class ContinueTest : public SongEndTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueTest, ReloadsForTheNextSongOrReturnsToTheRunsMenu) {
  const ContinueCase& p = GetParam();
  GameConfig::isCallApi = 1;
  GameController& c = play(p.mode, p.from);
  run->eventId = p.eventId;
  // Free play goes on only to songs the player has unlocked.
  for (const auto& song : run->listSong) GameStatic::setSongStatus(song->id, 1);
  c.score = 10;
  c.EndSong();
  c.NextLevel();
  EXPECT_EQ(flow.progressions("complete"), 1u);
  EXPECT_EQ(run->currentScore, p.expectRunScore);
  EXPECT_EQ(run->currentSongId, p.expectIndex);
  EXPECT_TRUE(FrcUpdt::activeCheck) << "a forced-update check runs";
  // Long enough for both ways out, the quick reload and the menus after their one-second delay.
  flow.seconds(1.2);
  EXPECT_EQ(flow.loadedScenes, std::vector<std::string>{p.expectScene});
}

// At the end of its week the event run has moved its index from 1 to 2 and still returns to its
// own scene, while free play on the last song keeps index 2.
INSTANTIATE_TEST_SUITE_P(
    Runs, ContinueTest,
    ::testing::Values(ContinueCase{"FreePlayNext", GameMode::FreePlay, "", 1, "Game", 2, 0},
                      ContinueCase{"FreePlayLast", GameMode::FreePlay, "", 2, "LevelSelect", 2, 0},
                      ContinueCase{"EventNext", GameMode::EventMode, "FlowEvent", 0, "Game", 1, 10},
                      ContinueCase{"EventWeekOver", GameMode::EventMode, "FlowEvent", 1,
                                   "FlowEvent", 2, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SongEndTest, ASongsPointsCountOnceThroughARevival) {
  GameController& c = play(GameMode::StoryMode, 1);
  c.score = 300;
  c.PreGameOver();
  c.Revival();
  EXPECT_EQ(c.healthBar->health, c.healthBar->maxHealth);
  EXPECT_EQ(run->currentScore, 0) << "nothing added while the song goes on";
  c.gameState = GameState::PLAYING;
  // The score after a revival already includes the points from before it, so 300 and then 500 must
  // give the run 500 and not 800.
  c.score = 500;
  c.EndSong();
  c.NextLevel();
  EXPECT_EQ(run->currentScore, 500);
  EXPECT_EQ(run->weekScore, 500);
}

TEST_F(SongEndTest, AGameOverAddsTheScoreOnceAndClearsBoostsAndTheCustomSong) {
  GameController& c = play(GameMode::StoryMode, 1);
  run->isBoostHealth = true;
  c.score = 70;
  c.PreGameOver();
  c.gameOver();
  EXPECT_TRUE(log.contains("GameOver"));
  EXPECT_EQ(c.gameState, GameState::GAME_OVER);
  EXPECT_TRUE(shown(c.gameUI->gGameOver));
  EXPECT_EQ(run->currentScore, 70);
  EXPECT_FALSE(run->isBoostHealth);
  // The score of 70 was added by gameOver, so going home must not add it again.
  c.GoToHome();
  EXPECT_EQ(run->currentScore, 70) << "leaving adds nothing more";
}

// Replay: free play replays the song, a story run its week's first song; the run's score goes.
struct ReplayCase {
  const char* name;
  GameMode mode;
  int from;
  int expectIndex;
};

void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.name; }

class ReplayTest : public SongEndTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(ReplayTest, ReloadsTheReplaySongWithoutAddingTheScore) {
  const ReplayCase& p = GetParam();
  GameController& c = play(p.mode, p.from);
  run->currentScore = 900;
  c.score = 100;
  c.PreGameOver();
  c.gameOver();
  // A preload is already waiting when replay is chosen, and still "Game" must be loaded only once.
  c.StartLoadNextLevel();
  c.ReplayLevel();
  EXPECT_EQ(c.gameState, GameState::PRE_GAME_OVER);
  EXPECT_EQ(run->currentSongId, p.expectIndex);
  EXPECT_EQ(run->currentScore, 0);
  flow.seconds(0.7);
  EXPECT_EQ(flow.loadedScenes, std::vector<std::string>{"Game"});
}

// Both cases lose the song at index 1: free play stays on it, while the story goes back to index
// 0, the first song of week 0.
INSTANTIATE_TEST_SUITE_P(Modes, ReplayTest,
                         ::testing::Values(ReplayCase{"FreePlay", GameMode::FreePlay, 1, 1},
                                           ReplayCase{"Story", GameMode::StoryMode, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SongEndTest, PreviousOnTheFirstSongGoesToTheFreePlayList) {
  GameController& c = play(GameMode::FreePlay, 0);
  c.PreviousLevel();
  flow.seconds(1.2);
  EXPECT_EQ(flow.loadedScenes, std::vector<std::string>{"LevelSelect"});
}

TEST_F(SongEndTest, AnEventRunGoesBackToItsOwnScene) {
  GameController& c = play(GameMode::StoryMode, 2);
  run->eventId = "FlowEvent";
  c.GoToHome();
  flow.seconds(1.2);
  EXPECT_EQ(flow.loadedScenes, std::vector<std::string>{"FlowEvent"});
}

TEST_F(SongEndTest, AShownInterstitialHoldsTheNextSongUntilItCloses) {
  flow.ads->setFill(engine::AdFormat::Interstitial, true);
  PlayCounter::SetSongsPlayed(5);
  flow.startAds();
  flow.frames(1, 6.0);  // past the pacing of the first main interstitial
  GameController& c = play(GameMode::StoryMode, 0);
  // Starts the ad before the scene change: after 1.5 seconds, when a run without an ad has long
  // reloaded, the ad is showing and no scene has been loaded.
  c.EndSong();
  c.NextLevel();
  flow.seconds(1.5);
  ASSERT_TRUE(flow.ads->isShowing());
  EXPECT_TRUE(flow.loadedScenes.empty()) << "the preload waits for the ad";
  ASSERT_TRUE(flow.ads->finishShow());
  flow.frames(4);
  EXPECT_EQ(flow.loadedScenes, std::vector<std::string>{"Game"});
}

}  // namespace
}  // namespace game
