// The real "Game" scene, started from the command line as the program does, played headless.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Preferences.h"
#include "engine/platform/ads/ScriptedAdNetwork.h"
#include "engine/ui/Text.h"
#include "src/data/LevelController.h"
#include "src/foundation/StringUtils.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/gameplay/hud/HudFormat.h"
#include "src/gameplay/hud/ReplayGame.h"
#include "src/gameplay/hud/ZemboGameResult.h"
#include "src/gameplay/session/GameController.h"
#include "src/ui/AlphaLoading.h"
#include "tests/gameplay/flow/FlowTestWorld.h"

namespace game {
namespace {

using testing::active;
using testing::PlayScene;

TEST(PlaySceneEndToEnd, APlayedSongEndsOnTheResultScreenWithItsScoreAndAccuracy) {
  PlayScene play({"--scene", "Game"});
  GameController& c = play.c();
  ASSERT_TRUE(play.until([&] { return c.isStageLoaded; }, 5));
  EXPECT_EQ(c.songID, "tutorial") << "a story run of the first song";
  // The stage's characters idle on the song's beat.
  c.musicController->onBPMTick.raise(123);
  // 123 is raised by hand on the music controller's event and read back from both characters,
  // which shows that the session passes the tick on to the player's side and the opponent's.
  EXPECT_FLOAT_EQ(c.mapData->myPlayer->lastBpm, 123);
  EXPECT_FLOAT_EQ(c.mapData->opPlayer->lastBpm, 123);
  ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 10)) << "the countdown ends in play";
  // The final true lets the bot tap due notes before each frame; without it the notes would be
  // missed and health would run out instead of the song being won.
  ASSERT_TRUE(play.until([&] { return active(c.gameUI->gGameResult); }, 90, true));
  EXPECT_EQ(c.gameState, GameState::PRE_GAME_OVER);
  EXPECT_GT(c.score, 0);
  EXPECT_GT(c.GetAccuracy(), 50.0f) << "most notes were hit";
  // About twelve frames pass here because the result text is filled after the panel becomes
  // active, not at the moment it does.
  play.seconds(0.2);
  auto* result = c.gameUI->gGameResult->getComponent<ZemboGameResult>();
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->txtResult);
  const std::string& text = result->txtResult->text;
  // The expected text is built with the same formatting helpers as the game's numbers, so digit
  // grouping and decimals must match exactly, not just the value.
  EXPECT_NE(text.find("Score:" + StringUtils::getNumberDot(c.score)), std::string::npos) << text;
  EXPECT_NE(text.find("Accuracy:" + DefaultNumber(c.GetAccuracy()) + "%"), std::string::npos)
      << text;
  EXPECT_TRUE(c.nextSceneLoad) << "the next song preloads behind the result";
}

TEST(PlaySceneEndToEnd, ContinueOnAWonSongStoresItsHighScoreAndPlaysTheNextSong) {
  PlayScene play({"--scene", "Game"});
  GameController& c = play.c();
  ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 15));
  ASSERT_TRUE(play.until([&] { return active(c.gameUI->gGameResult); }, 90, true));
  // Score and song id are copied out now because the reload after Continue destroys this
  // controller, and c must not be read after that.
  const int won = c.score;
  ASSERT_GT(won, 0);
  const std::string firstSong = c.songID;
  const std::string nextSong = LevelController::ins->listSong.at(1)->id;

  ASSERT_TRUE(play.press("HUD/SafeArea/GameResult/Box/ContinueButton"))
      << "the continue button is on screen";
  // The score is stored at once, flushed to the store's file in the data folder.
  {
    // A second store opened on the same file sees what has reached the disk, not what the running
    // game holds in memory. The fallback of -1 cannot be mistaken for the score, which was
    // asserted to be above 0.
    engine::Preferences onDisk(play.dataFolder() / engine::Preferences::kDefaultFileName);
    EXPECT_EQ(onDisk.getInt("high_score_" + firstSong, -1), won);
    EXPECT_EQ(onDisk.getInt("unlock_song_" + nextSong, 0), 1) << "story runs unlock the next";
  }
  EXPECT_EQ(LevelController::ins->currentScore, won);
  EXPECT_EQ(play.lastProgressionStatus(), "complete");
  // Behind the overlay and the interstitial gate, "Game" reloads for the next song.
  const engine::Ref<GameController> first = &c;
  // The wait has three parts: the old controller is gone, a new one has registered itself, and its
  // song id is set. The last matters because a controller can exist before it knows its song. From
  // here on GameController::THIS is used instead of c.
  ASSERT_TRUE(play.until(
      [&] { return !first && GameController::THIS && !GameController::THIS->songID.empty(); }, 5));
  EXPECT_EQ(GameController::THIS->songID, nextSong);
  EXPECT_TRUE(play.until([&] { return GameController::THIS->isPlaying(); }, 15));
  // Checked again once the second song is playing, so a second addition during the reload would
  // show as a larger total.
  EXPECT_EQ(LevelController::ins->currentScore, won) << "the score is added once";
}

TEST(PlaySceneEndToEnd, TheConsolesLevelCommandsReloadThePlayScene) {
  PlayScene play({"--scene", "Game"});
  ASSERT_TRUE(play.until([&] { return play.c().isStageLoaded; }, 5));
  // The order matters: the run goes from tutorial to nang-som, then pho-dem, then back to
  // tutorial. Each command therefore asks for a song other than the one playing, and a reload that
  // kept the old song would fail the id check.
  const struct {
    const char* command;
    const char* song;
  } steps[] = {{"nl", "nang-som"}, {"cli pho-dem", "pho-dem"}, {"cl 0", "tutorial"}};
  for (const auto& step : steps) {
    engine::LogCapture log;
    // Taken before the command runs, so the wait below can tell the replaced controller from its
    // successor.
    const engine::Ref<GameController> before = GameController::THIS;
    ASSERT_TRUE(play.console().execute(step.command)) << step.command;
    EXPECT_FALSE(log.contains("No play scene to reload")) << step.command;
    ASSERT_TRUE(play.until(
        [&] { return !before && GameController::THIS && !GameController::THIS->songID.empty(); },
        3))
        << step.command;
    EXPECT_EQ(GameController::THIS->songID, step.song) << step.command;
  }
}

TEST(PlaySceneEndToEnd, TheHudTopLineFitsItsBoxForLongSongNames) {
  PlayScene play({"--scene", "Game"});
  GameController& c = play.c();
  ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 15));
  const auto song = LevelController::ins->GetCurrentSong();
  song->singer = "Dàn Hợp Xướng Thành Phố";
  song->songName = "Những Giai Điệu Mùa Xuân Trên Đồi Cao";
  c.gameUI->UpdateScoreInfo();
  engine::Text& line = *c.gameUI->textInfo;
  engine::Renderer* renderer = engine::RenderSystem::of(play.world()).renderer();
  ASSERT_NE(renderer, nullptr);
  const engine::Rect box = line.screenRect();
  const engine::TextLayout& laid = line.layout(renderer->text(), {box.width, box.height});
  EXPECT_TRUE(laid.fits) << laid.lineCount << " lines at size " << laid.fontSize;
  // Fitting alone is not enough, since a long name could wrap onto a third line at a smaller size
  // and still fit the box.
  EXPECT_EQ(laid.lineCount, 2) << "the song line and the score line";
}

TEST(PlaySceneEndToEnd, TheSongsBeatReachesNoSessionThatIsGone) {
  PlayScene play({"--scene", "Game"});
  GameController& c = play.c();
  ASSERT_TRUE(play.until([&] { return c.isStageLoaded; }, 5));
  // Both references are taken while the session is alive, because c cannot be read after the
  // destroy below.
  const engine::Ref<MusicController> music = c.musicController;
  const engine::Ref<Character> player = c.mapData->myPlayer;
  play.world().destroy(&c);
  play.frame();
  ASSERT_FALSE(GameController::THIS);
  // The music controller and the character must outlive the session; otherwise there would be no
  // event to raise and no receiver to inspect.
  ASSERT_TRUE(music);
  ASSERT_TRUE(player);
  music->onBPMTick.raise(77);
  EXPECT_NE(player->lastBpm, 77.0f) << "the beat went through the gone session";
}

TEST(PlaySceneEndToEnd, LosingAllHealthOffersARevivalAndSkippingItEndsTheGame) {
  // Filling the rewarded interstitial is what makes the revival offer appear; with the default
  // banner fill the game-over panel comes up without it.
  PlayScene play({"--mode", "free", "--song", "nang-som"}, engine::AdFormat::RewardedInterstitial);
  GameController& c = play.c();
  ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 15));
  ASSERT_TRUE(play.until([&] { return active(c.gameUI->gReplayScreen); }, 90))
      << "missing every note empties the health bar";
  EXPECT_EQ(c.healthBar->health, 0);
  EXPECT_EQ(c.gameState, GameState::GAME_OVER);
  // One second is well inside the offer's three-second countdown, so the skip is pressed before
  // the ad would start.
  play.seconds(1);
  ASSERT_TRUE(play.press("HUD/SafeArea/ReplayScreen/Box/SkipButton"));
  play.seconds(0.2);
  EXPECT_TRUE(active(c.gameUI->gGameOver));
  EXPECT_FALSE(active(c.gameUI->gReplayScreen));
  EXPECT_EQ(c.gameState, GameState::GAME_OVER);
  EXPECT_EQ(LevelController::ins->currentScore, c.score) << "the lost song's points count";
  // With the earlier waits this comes to over four seconds since the offer appeared, past the end
  // of its countdown. A countdown left running by the skip would have shown its ad by now.
  play.seconds(3);
  EXPECT_FALSE(play.ads->isShowing()) << "a skipped offer shows no ad";
}

// "Về menu" on the game-over and pause panels: the menus are reached when they exist; until
// then the error is logged, the overlay ends and the panel's other buttons still work.
TEST(PlaySceneEndToEnd, AnExitWhoseSceneIsMissingLeavesItsPanelUsable) {
  PlayScene play({"--mode", "free", "--song", "nang-som"}, engine::AdFormat::RewardedInterstitial);
  GameController& c = play.c();
  // Decides which outcome the first exit must have: with a Home scene the play scene is replaced
  // and the test ends there, without one the rest of the test checks that both panels survive.
  const bool menusExist = play.world().scenes().hasScene("Home");
  ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 15));

  // The pause panel: exit, then play on.
  engine::LogCapture errors(spdlog::level::err);
  ASSERT_TRUE(play.press("HUD/SafeArea/PauseButton"));
  ASSERT_TRUE(play.press("HUD/SafeArea/PausePanel/Box/ExitButton"));
  play.seconds(2.2);
  if (menusExist) {
    EXPECT_FALSE(GameController::THIS) << "the menus replaced the play scene";
    return;
  }
  EXPECT_TRUE(errors.contains("cannot be loaded; staying in the play scene"));
  EXPECT_FALSE(AlphaLoading::HasInstance()) << "the loading overlay is gone";
  ASSERT_TRUE(play.press("HUD/SafeArea/PausePanel/Box/PlayButton"))
      << "the pause panel still works";
  ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 6));

  // The game-over panel: home, then replay.
  ASSERT_TRUE(play.until([&] { return active(c.gameUI->gReplayScreen); }, 90));
  play.seconds(0.5);
  ASSERT_TRUE(play.press("HUD/SafeArea/ReplayScreen/Box/SkipButton"));
  ASSERT_TRUE(play.until([&] { return active(c.gameUI->gGameOver); }, 3));
  // Drops the message logged by the pause panel's exit, so the same text found below must come
  // from the game-over panel's button.
  errors.clear();
  ASSERT_TRUE(play.press("HUD/SafeArea/GameOver/HomeButton"));
  play.seconds(2.5);
  EXPECT_TRUE(errors.contains("cannot be loaded; staying in the play scene"));
  EXPECT_TRUE(active(c.gameUI->gGameOver));
  const engine::Ref<GameController> first = &c;
  ASSERT_TRUE(play.press("HUD/SafeArea/GameOver/ReplayButton")) << "replay still works";
  // The new session's song id is not awaited here, as nothing below reads it.
  EXPECT_TRUE(play.until([&] { return !first && GameController::THIS; }, 5));
}

TEST(PlaySceneEndToEnd, ARevivalGoesOnInStepWithTheMusic) {
  PlayScene play({"--mode", "free", "--song", "nang-som"}, engine::AdFormat::RewardedInterstitial);
  GameController& c = play.c();
  ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 15));
  ASSERT_TRUE(play.until([&] { return active(c.gameUI->gReplayScreen); }, 90));
  // Music time and board height are read in the same frame, with no step between them, so they
  // form one common starting point for the comparison below.
  const float musicAtDeath = c.musicController->GetCurrentTimePlay();
  const float boardAtDeath = c.boxsContainer->transform().localPosition.y;
  // The offer counts down three seconds, then the rewarded ad plays; the player watches it.
  ASSERT_TRUE(play.until([&] { return play.ads->isShowing(); }, 6));
  ASSERT_TRUE(play.ads->finishShow());
  ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 6));
  EXPECT_EQ(c.healthBar->health, c.healthBar->maxHealth);
  // Board and music move on together: the board's travel since the death is the music's.
  for (int check = 0; check < 3; ++check) {
    play.seconds(0.5);
    const float music = c.musicController->GetCurrentTimePlay() - musicAtDeath;
    // The board moves towards smaller y, so the subtraction is turned round to give a positive
    // distance, comparable with the music's elapsed time.
    const float board = boardAtDeath - c.boxsContainer->transform().localPosition.y;
    EXPECT_GT(music, 0.0f);
    // The tolerance is a tenth of a second of music expressed as board distance. At a speed of 5,
    // for example, 0.5 s of music should move the board 2.5 units, give or take 0.5. Measuring
    // from the death rather than from the previous check also catches a jump made at the revival
    // itself.
    EXPECT_NEAR(board, c.boxSpeed * music, c.boxSpeed * 0.1f) << "check " << check;
  }
}

}  // namespace
}  // namespace game
