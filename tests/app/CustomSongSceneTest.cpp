/*
 * Plays the custom-song flow from a dropped audio file to the result screen, on a real engine with
 * a scripted ad network and scripted input. The fixture loads the host scene, and its helpers
 * advance the engine frame by frame: `drop` feeds a file in, `tap` presses a control and `until`
 * waits for a condition. The tests follow accepted songs, refused files, a missing ad and the ways
 * back. Analysis needs real time as well as frames, so its results are waited for and not expected
 * after a fixed count.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/ads/ScriptedAdNetwork.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/data/PrefsSystem.h"
#include "src/foundation/StringUtils.h"
#include "src/gameplay/session/GameController.h"
#include "src/menus/custom/AudioFileDrop.h"
#include "src/menus/custom/RhythmDataConverter.h"
#include "src/song/custom/AnalysisData.h"
#include "tests/support/PlayerBot.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/UiTap.h"
#include "tools/synth/lib/AudioFileWriter.h"
#include "tools/synth/lib/Synth.h"

namespace {

// Time moves by this fixed step, whatever the real clock says: 60 frames are one second of game
// time.
constexpr double kFrame = 1.0 / 60.0;

// A screen that takes dropped files: the custom-song screen that `--custom-song` opens, and the
// song list, where a player drops a file of their own.
struct DropHost {
  const char* scene;
  const char* canvas;  // the root object of the selection panel's canvas
};

// The screen as the program starts it, over a scripted ad network: a file is dropped on the
// window and the player goes on through the screen's own Play button.
class CustomSongScene : public ::testing::TestWithParam<DropHost> {
 protected:
  void SetUp() override {
    game::AudioManager2::ResetForTests();
    game::GameConfig::resetToDefaults();
    auto network = std::make_unique<engine::ScriptedAdNetwork>();
    // Ownership moves to the engine's services in the next line, so the tests keep a plain pointer
    // to steer the network. It is valid only while the services hold that network.
    ads = network.get();
    engine.services().ads = std::move(network);
    // A rewarded ad is available by default; the test for the opposite case turns it off again.
    ads->setFill(engine::AdFormat::Rewarded, true);
    app::setUpGame(engine);
    ASSERT_TRUE(world().scenes().loadSceneNow(GetParam().scene));
    // A few frames let the scene's components start before a test touches them.
    frames(3);
  }
  // The configuration is static and would otherwise carry over into the next test of the process.
  void TearDown() override { game::GameConfig::resetToDefaults(); }

  // Static because it is called to initialise the `engine` member, while the fixture is still
  // under construction.
  static engine::EngineOptions options() {
    engine::EngineOptions o;
    o.dataDir = testsupport::processFolder("scratch", "custom-song", false);
    return o;
  }
  engine::World& world() { return engine.world(); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.step(kFrame);
  }
  // Frames (with a little real time each, for the worker threads) until `done`.
  template <typename F>
  bool until(F done, int limit = 3000) {
    // The default limit of 3000 frames is 50 seconds of game time and at least 6 seconds of real
    // time. The bot acts before each engine step, so notes are played while a test waits. The
    // condition is asked once more after the loop and must therefore be free of side effects.
    for (int i = 0; i < limit && !done(); ++i) {
      player.step(world());
      engine.step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  // The desktop drops `path` on the window in the next frame.
  void drop(const std::string& path) {
    auto& input = engine::Input::of(world());
    // The id is known only once addSource returns, after the handler has been made, so both share
    // it through a pointer. The handler removes its own source, which makes the drop happen once.
    auto id = std::make_shared<uint64_t>(0);
    *id = input.addSource([path, id](engine::Input& in) {
      in.dropFile(path);
      in.removeSource(*id);
    });
    frames(1);
  }
  engine::GameObject* object(const std::string& path) {
    return testsupport::findObject(world(), path);
  }
  void tap(const std::string& path) {
    engine::GameObject* target = object(path);
    ASSERT_NE(target, nullptr) << path;
    // The object needs an Image of its own, whose rectangle gives the point to press. The tap is
    // set for the next frame, and the four frames that follow carry it out and let the screen
    // react. A failed ASSERT here leaves only this helper, not the calling test.
    const engine::Rect r = target->getComponent<engine::Image>()->screenRect();
    engine::ScriptedInput::of(world()).tap(world().time().frameCount + 1, r.center());
    frames(4);
  }
  std::string panel(const std::string& child = "") {
    return std::string(GetParam().canvas) + "/SelectPanel" + child;
  }
  bool panelShown() {
    // The local variable hides the method of the same name, hence `this->`.
    engine::GameObject* panel = object(this->panel());
    return panel != nullptr && panel->activeInHierarchy();
  }
  std::string song(double bpm, double seconds, const std::string& name) {
    auto tracks = synth::renderSong({bpm, seconds, 5});
    const std::string path = (folder.path() / name).string();
    // EXPECT is used because ASSERT cannot return from a function that gives a value. A failed
    // rendering stops at `tracks` and is never dereferenced.
    EXPECT_TRUE(tracks && synth::writeAudioFile(path, tracks->instrumental));
    return path;
  }

  // Members are destroyed in reverse order, so the engine is gone before the folder whose files it
  // may have read.
  testsupport::TestFolder folder;
  testsupport::PlayerBot player;
  engine::Engine engine{options()};
  engine::ScriptedAdNetwork* ads = nullptr;
};

TEST_P(CustomSongScene, ADroppedSongIsAnalysedAndPlaysAfterTheRewardedAd) {
  engine::LogCapture log;
  std::vector<bool> vocals;
  // The flags are noted before the drop, to be compared with those at the end of the test.
  for (const auto& entry : game::LevelController::ins->listSong) vocals.push_back(entry->hasVocal);
  const std::string file = song(120, 12, "mine.wav");
  drop(file);
  ASSERT_TRUE(until([&] { return panelShown(); })) << "the selection panel opens";
  EXPECT_TRUE(log.contains("Custom song dropped: " + file));
  EXPECT_TRUE(log.contains("Onset count "));
  game::LevelController* run = game::LevelController::ins.get();
  ASSERT_NE(run, nullptr);
  ASSERT_TRUE(run->customSongData);
  ASSERT_TRUE(run->customAudioClip);
  // Detection is allowed 2 BPM either way, so 118 to 122 passes for the rendered 120.
  EXPECT_NEAR(*run->customSongData->FirstBeatTempo(), 120, 2);

  frames(60);  // the loading overlay fades out
  tap(panel("/Play"));
  ASSERT_TRUE(ads->isShowing()) << "the rewarded ad plays";
  ASSERT_TRUE(ads->finishShow());
  // The scene changes some frames after the ad ends, so it gets up to 600 frames, ten seconds of
  // game time.
  ASSERT_TRUE(until([&] { return world().scenes().activeSceneName() == "Game"; }, 600));
  EXPECT_FALSE(game::Prefs::getString("MAP-InUseCharacter").empty())
      << "a random song's stage is stored";
  EXPECT_EQ(run->gameMode, game::GameMode::FreePlay);

  auto* session = world().findObjectOfType<game::GameController>();
  ASSERT_NE(session, nullptr);
  ASSERT_TRUE(until([&] { return session->spawnedBoxCount > 0; }, 900)) << "notes from onsets";
  EXPECT_NEAR(session->musicController->bpm, 120, 2) << "the beat clock runs on the clip";
  std::vector<bool> after;
  for (const auto& entry : run->listSong) after.push_back(entry->hasVocal);
  EXPECT_EQ(after, vocals) << "the catalogue songs are left alone";
}

TEST_P(CustomSongScene, AFileThatCannotBecomeASongIsTurnedAwayWithAToast) {
  const std::string garbage = (folder.path() / "broken.mp3").string();
  std::ofstream(garbage) << "not audio at all";
  // These 264600 zero samples make a file that can be read but holds no beat, so it is refused
  // later than the garbage one and with a different toast.
  auto silent = std::vector<float>(44100 * 2 * 3, 0.0f);
  const std::string quiet = (folder.path() / "quiet.wav").string();
  ASSERT_TRUE(synth::writeAudioFile(quiet, silent));
  struct Case {
    std::string path;
    const char* toast;
  };
  // The last two files are never created. The .ogg is refused as unreadable, while the .txt is
  // refused for its kind, although it does not exist either.
  for (const Case& c :
       {Case{garbage, game::RhythmDataConverter::kUnreadableToast},
        Case{quiet, game::RhythmDataConverter::kNoBeatsToast},
        Case{(folder.path() / "missing.ogg").string(), game::RhythmDataConverter::kUnreadableToast},
        Case{(folder.path() / "notes.txt").string(), game::AudioFileDrop::kWrongFileToast}}) {
    SCOPED_TRACE(c.path);
    // A new capture for each case keeps the toast of an earlier file from satisfying the check;
    // three of the four cases could otherwise hide behind one another.
    engine::LogCapture log;
    drop(c.path);
    auto* converter = world().findObjectOfType<game::RhythmDataConverter>();
    ASSERT_NE(converter, nullptr);
    ASSERT_TRUE(until([&] { return !converter->IsBusy(); }));
    frames(2);
    EXPECT_TRUE(log.contains(std::string("Toast: ") + c.toast));
    EXPECT_FALSE(log.contains("Can not find toast holder")) << "the player reads why";
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(game::LevelController::ins->customSongData);
  }
}

TEST_P(CustomSongScene, WithoutARewardedAdThePlayerStaysOnThePanel) {
  ads->setFill(engine::AdFormat::Rewarded, false);
  drop(song(100, 8, "short.wav"));
  ASSERT_TRUE(until([&] { return panelShown(); }));
  frames(60);
  engine::LogCapture log;
  tap(panel("/Play"));
  // The checks below expect that nothing moved, so 1.5 seconds of game time are allowed in which a
  // wrong scene change would show.
  frames(90);
  EXPECT_TRUE(log.contains("No ads avaiable now"));
  EXPECT_TRUE(log.contains("Toast: No ads! Please try again later!"));
  EXPECT_FALSE(log.contains("Can not find toast holder")) << "the player reads why";
  EXPECT_EQ(world().scenes().activeSceneName(), GetParam().scene);
  EXPECT_TRUE(panelShown());
}

// Both panels lead back: the clip is forgotten and the player stays on the screen.
class PanelWithWayBack : public CustomSongScene {};

// A clip of the player's own is played on a catalogue song's stage: its score is shown on the
// result screen, and stored as no song's high score and unlocks nothing.
TEST_P(PanelWithWayBack, ACustomSongsScoreStaysOnItsResultScreen) {
  // Long enough for both sides to sing: the stage is drawn at random, and on a swapped one the
  // first sixteen beats are the opponent's.
  drop(song(120, 20, "mine.wav"));
  ASSERT_TRUE(until([&] { return panelShown(); }));
  frames(60);
  tap(panel("/Play"));
  ASSERT_TRUE(ads->finishShow());
  ASSERT_TRUE(until([&] { return world().scenes().activeSceneName() == "Game"; }, 600));
  game::LevelController* run = game::LevelController::ins.get();
  // The stage is drawn at random, so its song can only be read once the game scene is active.
  const std::string stageSong = run->GetCurrentSong()->id;
  const auto unlockedIds = [run] {
    std::vector<std::string> ids;
    for (const auto& entry : run->listSong)
      if (game::GameStatic::isSongUnlock(entry->id)) ids.push_back(entry->id);
    return ids;
  };
  // Both records are taken before the song is played, as the state that must still hold
  // afterwards.
  const std::vector<std::string> unlocked = unlockedIds();
  const int storedBefore = game::GameStatic::getHighScore(stageSong);

  auto* session = world().findObjectOfType<game::GameController>();
  ASSERT_NE(session, nullptr);
  // The result object is already found while it is inactive; the wait below is for it to be shown.
  engine::GameObject* result = object("HUD/SafeArea/GameResult");
  ASSERT_NE(result, nullptr);
  // The limit of 2400 frames is 40 seconds of game time, twice the length of the clip. The bot
  // plays during this wait, which is where the score comes from.
  ASSERT_TRUE(until([&] { return result->activeInHierarchy(); }, 2400)) << "played to its end";
  frames(10);
  // Without a score above zero the later checks would prove nothing, as there would be nothing to
  // store.
  ASSERT_GT(session->score, 0);
  const auto* text = object("HUD/SafeArea/GameResult/Box/Result")->getComponent<engine::Text>();
  EXPECT_NE(text->text.find("High score: " + game::StringUtils::getNumberDot(session->score)),
            std::string::npos)
      << text->text;
  tap("HUD/SafeArea/GameResult/Box/ContinueButton");
  ASSERT_TRUE(until([&] { return world().scenes().activeSceneName() != "Game"; }, 600));
  EXPECT_EQ(game::GameStatic::getHighScore(stageSong), storedBefore);
  EXPECT_EQ(game::GameStatic::getHighScore("mode-story"), 0);
  EXPECT_EQ(run->currentScore, 0);
  EXPECT_EQ(unlockedIds(), unlocked) << "nothing was unlocked";
}

TEST_P(PanelWithWayBack, BackFromThePanelForgetsTheClip) {
  drop(song(100, 8, "unwanted.wav"));
  ASSERT_TRUE(until([&] { return panelShown(); }));
  frames(60);
  tap(panel("/Back"));
  // The tap has already run four frames, and the panel must be gone within them.
  EXPECT_FALSE(panelShown());
  EXPECT_FALSE(game::LevelController::ins->customSongData) << "the next song is the chosen one";
  EXPECT_FALSE(game::LevelController::ins->customAudioClip);
  EXPECT_FALSE(ads->isShowing());
  EXPECT_EQ(world().scenes().activeSceneName(), GetParam().scene);
}

// Names each case after its scene, so a failure shows which host it ran on. Scene names used here
// are plain letters, as GoogleTest requires.
constexpr auto sceneName = [](const auto& info) { return std::string(info.param.scene); };

INSTANTIATE_TEST_SUITE_P(Hosts, CustomSongScene,
                         ::testing::Values(DropHost{"CustomSong", "Canvas"},
                                           DropHost{"LevelSelect", "UI"}),
                         sceneName);
// A derived fixture is a suite of its own: it inherits the helpers but not the tests of
// CustomSongScene, and it needs its own instantiation for its tests to run.
INSTANTIATE_TEST_SUITE_P(Hosts, PanelWithWayBack,
                         ::testing::Values(DropHost{"CustomSong", "Canvas"},
                                           DropHost{"LevelSelect", "UI"}),
                         sceneName);

// The custom-song screen, which `--custom-song` opens with nothing behind it, has a way home:
// before any file, and after one that could not become a song.
class CustomSongScreen : public CustomSongScene {};

TEST_P(CustomSongScreen, ItsBackButtonLeadsHomeBeforeAndAfterARefusedFile) {
  // Both rounds share one engine, so the second starts from the scene reloaded at the end of the
  // first.
  for (bool refusedFirst : {false, true}) {
    SCOPED_TRACE(refusedFirst ? "after a refused file" : "before any file");
    if (refusedFirst) {
      const std::string garbage = (folder.path() / "broken.mp3").string();
      std::ofstream(garbage) << "not audio at all";
      drop(garbage);
      auto* converter = world().findObjectOfType<game::RhythmDataConverter>();
      ASSERT_TRUE(until([&] { return !converter->IsBusy(); }));
      frames(60);
    }
    tap("Canvas/SafeArea/BackButton");
    // Five seconds of game time are allowed for the way home.
    ASSERT_TRUE(until([&] { return world().scenes().activeSceneName() == "Home"; }, 300));
    ASSERT_TRUE(world().scenes().loadSceneNow("CustomSong"));
    frames(3);
  }
}

// The button's path and the reload name this one scene outright, so it is the only host.
INSTANTIATE_TEST_SUITE_P(Hosts, CustomSongScreen,
                         ::testing::Values(DropHost{"CustomSong", "Canvas"}), sceneName);

}  // namespace
