/*
 * Walks the game's menus from the home screen through settings, story, free play and the event
 * into play and back out, checking scene names, label texts, stored preferences and log lines on
 * the way. A step taps a button, waits a bounded number of frames for a scene, an overlay or a log
 * line, then reads the result, because a scene change takes effect over later frames. The fixture
 * finds objects by path and plays a song to its result or out through the pause panel. Steps
 * within a test build on earlier ones through LevelController and the preferences, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "app/GameSetup.h"
#include "engine/assets/Preferences.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Services.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "src/audio/AudioManager2.h"
#include "src/data/LevelController.h"
#include "src/data/NoteDelaySetting.h"
#include "src/data/PlayCounter.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/gameplay/session/GameController.h"
#include "src/gameplay/stage/MapData.h"
#include "src/menus/SongUI.h"
#include "src/menus/WeekEventItem.h"
#include "src/ui/AlphaLoading.h"
#include "src/ui/Toast.h"
#include "src/ui/ToastManager.h"
#include "tests/menus/MenuGameWalk.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/UiTap.h"

namespace {

// The menus as a player goes through them, headless, by taps on the real scenes' buttons.
class MenuWalk : public testsupport::MenuGameWalk {
 protected:
  MenuWalk() : MenuGameWalk("menu-walk") {}
  // Runs after each test of this fixture, so both checks look at the log of a whole walk. They are
  // expectations, not assertions, so that one failing does not hide the other.
  void TearDown() override {
    EXPECT_FALSE(log.contains("is not in the scene table"));
    EXPECT_FALSE(log.contains("no target")) << "every binding of the scenes resolves";
  }

  // Into play until the notes run, then out through the pause panel.
  void playAndLeave() {
    ASSERT_TRUE(reach("Game", 600));
    // THIS is tested first because the condition also runs on frames where no controller exists
    // yet. The limit of 1800 frames is 30 seconds of game time at 60 frames a second.
    ASSERT_TRUE(framesUntil(
        [] {
          return game::GameController::THIS &&
                 game::GameController::THIS->gameState == game::GameState::PLAYING;
        },
        1800));
    EXPECT_FALSE(game::AlphaLoading::HasInstance()) << "the play scene ended the overlay";
    leavePlayThroughPause();
  }
  // The player plays the song through until the result screen shows.
  void playToResult() {
    // Unlike playAndLeave, this does not wait for the play scene, so the caller must already have
    // reached it.
    ASSERT_TRUE(framesUntil(
        [] {
          return game::GameController::THIS &&
                 game::GameController::THIS->gameState == game::GameState::PLAYING;
        },
        1800));
    EXPECT_FALSE(game::AlphaLoading::HasInstance()) << "the play scene ended the overlay";
    // The limit is 9000 frames, or 150 seconds of game time, and has to cover the whole song.
    ASSERT_TRUE(framesUntil([&] { return shown("HUD/SafeArea/GameResult"); }, 60 * 150))
        << game::LevelController::ins->GetCurrentSong()->id << " reaches its result";
    // Checked separately because the wait above sees only that the result object is active, not
    // how the song ended.
    EXPECT_NE(game::GameController::THIS->gameState, game::GameState::GAME_OVER)
        << "the player won";
    frames(60);
  }
  // The result's continue, to the next song (the play scene again) or to a menu.
  void continueFromResult() {
    // The count is taken before the tap. When the next song follows, the scene is named "Game"
    // before and after, so the name alone cannot show the change; one more load line in the log
    // can. The wait accepts either way out, and the caller checks which one it was.
    const size_t gameLoads = log.count("Loading scene Game");
    tap("HUD/SafeArea/GameResult/Box/ContinueButton");
    ASSERT_TRUE(framesUntil(
        [&] { return scene() != "Game" || log.count("Loading scene Game") > gameLoads; }, 600));
  }
  // Inactive objects too: the root by name, then the children by path.
  engine::GameObject* object(const std::string& path) {
    return testsupport::findObject(world(), path);
  }
  // A missing object or one without a Text gives a placeholder that names the path, so a failed
  // comparison says what was not found and nothing dereferences null.
  std::string text(const std::string& path) {
    engine::GameObject* o = object(path);
    engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text : "<no text at " + path + ">";
  }
  // A missing object counts as not shown, the same as one that is inactive itself or sits under an
  // inactive parent.
  bool shown(const std::string& path) {
    engine::GameObject* o = object(path);
    return o != nullptr && o->activeInHierarchy();
  }
  // The event screen's list rows, in their order: week 0, its rewards, week 1, ...
  size_t eventRows() {
    engine::GameObject* content = world().find("UI/SafeArea/List/Viewport/Content");
    return content != nullptr ? content->transform().childCount() : 0;
  }
  // Assert eventRows() before calling this: the list is dereferenced without a check, and at()
  // throws for an index past the end. With two weeks, index 0 is week 0, 1 its rewards, 2 week 1
  // and 3 its rewards.
  engine::GameObject* eventRow(size_t index) {
    engine::GameObject* content = world().find("UI/SafeArea/List/Viewport/Content");
    return &content->transform().children().at(index)->gameObject();
  }
  // The first row of the free-play list whose play button shows.
  game::SongUI* firstOpenRow() {
    engine::GameObject* content = world().find("UI/SafeArea/Scroller/Content");
    if (content == nullptr) return nullptr;
    // Children without a SongUI, inactive rows and rows whose play button is unset or hidden are
    // passed over. The result is null when no row is left, so callers check it before tapping.
    for (engine::Transform* child : content->transform().children()) {
      auto* row = child->gameObject().getComponent<game::SongUI>();
      if (row != nullptr && child->gameObject().activeSelf() && row->playButton &&
          row->playButton->activeInHierarchy())
        return row;
    }
    return nullptr;
  }
};

// What the store file holds now, read as the next start of the game would read it.
float storedDelay(const std::filesystem::path& data) {
  // A new Preferences object reads the file itself, so a value that the game holds only in memory
  // is not seen. A missing key reads as 0, which none of the delay cases below expects.
  return engine::Preferences(data / engine::Preferences::kDefaultFileName)
      .getFloat(game::PrefKeys::timeNoteDelay, 0.0f);
}

TEST_F(MenuWalk, SettingsAreOnDiskAtOnceAndTheNoteDelayStaysWithinItsBound) {
  const std::filesystem::path data = engine.services().files.dataFolder();
  ASSERT_TRUE(world().scenes().loadSceneNow("Home"));
  frames(5);
  tap("UI/SafeArea/SettingsButton");
  const std::string delay = "UI/SafeArea/SettingsPanel/Box/Delay/";
  // The cast keeps decimals out of the text, since to_string prints six of them for a floating
  // value.
  const std::string bound = std::to_string(static_cast<int>(game::kMaxNoteDelayMs));
  EXPECT_NE(text(delay + "Caption").find(bound + "ms"), std::string::npos)
      << "the caption says the bound: " << text(delay + "Caption");
  struct Case {
    const char* button;
    int presses;
    const char* shows;
    float stored;
  };
  // The cases run on from one another, at 50 ms a press: one Minus gives -50, thirty more would
  // reach -1550 but stop at -500, three Plus give -350, and forty more would reach 1650 but stop
  // at 500. The third case also proves that presses beyond the bound are not counted up, or three
  // Plus would still show -500.
  for (const Case& c :
       {Case{"Minus", 1, "-50ms", -50.0f}, Case{"Minus", 30, "-500ms", game::kMinNoteDelayMs},
        Case{"Plus", 3, "-350ms", -350.0f}, Case{"Plus", 40, "500ms", game::kMaxNoteDelayMs}}) {
    for (int i = 0; i < c.presses; ++i) tap(delay + c.button);
    EXPECT_EQ(text(delay + "Value"), c.shows) << c.button << " x" << c.presses;
    EXPECT_FLOAT_EQ(storedDelay(data), c.stored) << "written at once";
  }
  tap("UI/SafeArea/SettingsPanel/Box/Vibration");
  // The fallback is 1, so a 0 can only come from a value that was really written.
  EXPECT_EQ(engine::Preferences(data / engine::Preferences::kDefaultFileName)
                .getInt(game::PrefKeys::isVibration, 1),
            0)
      << "a switch too is on disk before anything else saves";
}

// Settings and difficulty are chosen at the start and read back after two songs, which shows that
// they survive the scene changes in between.
TEST_F(MenuWalk, HomeSettingsModeSelectAStoryWeekPlayAndBackHome) {
  ASSERT_TRUE(world().scenes().loadSceneNow("Home"));
  frames(5);
  tap("UI/SafeArea/SettingsButton");
  ASSERT_TRUE(shown("UI/SafeArea/SettingsPanel/Box"));
  tap("UI/SafeArea/SettingsPanel/Box/Delay/Minus");
  tap("UI/SafeArea/SettingsPanel/Box/OpponentNote");
  EXPECT_EQ(text("UI/SafeArea/SettingsPanel/Box/Delay/Value"), "-50ms");
  EXPECT_EQ(text("UI/SafeArea/SettingsPanel/Box/OpponentNote/Label"),
            "OPPONENT NOTE : <color=#FBAF5E>OFF</color>");
  tap("UI/SafeArea/SettingsPanel/Box/Close");
  EXPECT_FALSE(shown("UI/SafeArea/SettingsPanel/Box"));

  game::PlayCounter::SetGamesPlayed(2);  // past the first game: play leads to mode select
  tap("UI/SafeArea/PlayButton");
  ASSERT_TRUE(reach("ModeSelect"));
  ASSERT_TRUE(overlayGone());
  // One step of the difficulty leads to hard, which is checked once the week has been played.
  tap("UI/SafeArea/Difficulty/Next");
  tap("UI/SafeArea/Story");
  ASSERT_TRUE(shown("UI/SafeArea/WeekPicker/Box"));
  EXPECT_FALSE(text("UI/SafeArea/WeekPicker/Box/Title").empty());
  EXPECT_TRUE(shown("UI/SafeArea/WeekPicker/Box/Start")) << "week 0 is open";
  EXPECT_FALSE(shown("UI/SafeArea/WeekPicker/Box/Prev"));
  tap("UI/SafeArea/WeekPicker/Box/Next");
  EXPECT_TRUE(shown("UI/SafeArea/WeekPicker/Box/Lock")) << "week 1 is locked";
  tap("UI/SafeArea/WeekPicker/Box/Prev");
  // Next and Prev move the current week itself, even onto a locked one, so the picker has to be
  // back on week 0 before Start is tapped.
  EXPECT_EQ(game::LevelController::ins->currentWeek, 0);
  tap("UI/SafeArea/WeekPicker/Box/Start");

  // The week's first song is won; the result's continue goes on to the week's next song.
  ASSERT_TRUE(reach("Game", 600));
  EXPECT_EQ(game::LevelController::ins->GetCurrentSong()->id, "tutorial");
  playToResult();
  continueFromResult();
  // continueFromResult also accepts leaving for a menu, so the scene is checked here before the
  // song is read.
  ASSERT_EQ(scene(), "Game") << "the week goes on";
  EXPECT_EQ(game::LevelController::ins->GetCurrentSong()->id, "nang-som");
  playAndLeave();
  EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::StoryMode);
  EXPECT_EQ(game::LevelController::ins->gameDifficultMode, game::DifficultMode::hard)
      << "the stepper's choice";
  // This asks the running game's preferences rather than the file, after the delay was set on the
  // home screen.
  EXPECT_FLOAT_EQ(game::Prefs::getFloat(game::PrefKeys::timeNoteDelay), -50.0f);
  ASSERT_TRUE(reach("Home", 600)) << "a story run leaves to the home screen";
  EXPECT_TRUE(overlayGone()) << "nothing stays behind the overlay";
}

TEST_F(MenuWalk, FreePlayPlaysARowsSongAndComesBackToTheList) {
  toModeSelect();
  tap("UI/SafeArea/FreePlay");
  ASSERT_TRUE(reach("LevelSelect"));
  ASSERT_TRUE(overlayGone()) << "the song list ends the overlay";
  game::SongUI* open = firstOpenRow();
  ASSERT_NE(open, nullptr) << "a song is open on a fresh install";
  // The id is copied before the tap because the row belongs to the song list's scene, which the
  // play scene replaces.
  const std::string id = open->songID;
  ASSERT_TRUE(testsupport::tapUi(world(), *open->playButton));
  frames(4);

  playAndLeave();
  EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::FreePlay);
  EXPECT_EQ(game::LevelController::ins->GetCurrentSong()->id, id);
  ASSERT_TRUE(reach("LevelSelect", 600)) << "a free-play run leaves to the song list";
  EXPECT_TRUE(overlayGone());
  tap("UI/SafeArea/BackButton");
  ASSERT_TRUE(reach("ModeSelect"));
  EXPECT_TRUE(overlayGone());
}

// A week whose song has a chart without notes ("{}", in a mounted folder, which is searched
// before the built-in charts) is refused where it starts, with the reason, not played silently.
TEST_F(MenuWalk, AWeekStartedOnASongWithoutNotesSaysSoAndGoesBackHome) {
  const auto blank = engine.services().files.dataFolder() / "blank";
  std::filesystem::create_directories(blank / "Level");
  // All three of the song's charts are blanked, so whichever of them the game picks has no notes.
  for (const char* chart : {"tutorial", "tutorial-easy", "tutorial-hard"})
    std::ofstream(blank / "Level" / (std::string(chart) + ".json")) << "{}";
  // Each temporary stream above closed at the end of its statement, so the charts are complete on
  // disk by now. The folder is mounted before the menus are walked, so the play scene finds the
  // blank charts first.
  ASSERT_TRUE(engine.services().resources->mountFolder("blank", blank));
  toModeSelect();
  tap("UI/SafeArea/Story");
  tap("UI/SafeArea/WeekPicker/Box/Start");
  ASSERT_TRUE(reach("Game", 600));
  ASSERT_TRUE(framesUntil(
      [&] { return log.contains("Song tutorial: the chart has no notes; it is not played"); },
      600));
  // This local hides the fixture's shown() for the rest of the test. The size is asserted before
  // the first toast is read, and it also proves that the refusal is told just once.
  const auto& shown = game::ToastManager::Instance()->toastCache.usedObjects();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->getComponent<game::Toast>()->infoText,
            "Bài hát này chưa chơi được: bản nhạc không có nốt nào");
  // The condition is also false when no controller is left, so this holds whether or not the play
  // scene is still there.
  EXPECT_FALSE(game::GameController::THIS &&
               game::GameController::THIS->gameState == game::GameState::PLAYING);
  ASSERT_TRUE(reach("Home", 600));
  EXPECT_TRUE(overlayGone());
}

// Week 0 of the event has two songs. Both are played through, because the week's reward comes due
// only at its end; the reward is then claimed and the event left.
TEST_F(MenuWalk, AnEventWeekPlayedThroughComesBackWithItsRewardToClaim) {
  toModeSelect();
  tap("UI/SafeArea/Event");
  ASSERT_TRUE(reach("LeHoiTrang"));
  ASSERT_TRUE(overlayGone());
  EXPECT_EQ(text("UI/SafeArea/Title"), "LỄ HỘI TRĂNG RẰM");
  ASSERT_EQ(eventRows(), 4u) << "two weeks, each with its rewards";
  EXPECT_FALSE(eventRow(1)->transform().find("Glow")->gameObject().activeSelf())
      << "week 0's reward is not due before week 0 is played";

  tap("UI/SafeArea/Play");
  ASSERT_TRUE(reach("Game", 600));
  EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::EventMode);
  EXPECT_EQ(game::LevelController::ins->gameDifficultMode, game::DifficultMode::easy)
      << "week 0 plays at its fixed difficulty";
  EXPECT_EQ(game::LevelController::ins->GetCurrentSong()->id, "den-long");
  playToResult();
  continueFromResult();
  ASSERT_EQ(scene(), "Game") << "week 0 has a second song";
  EXPECT_EQ(game::LevelController::ins->GetCurrentSong()->id, "trang-ram");
  playToResult();
  continueFromResult();
  // After the week's last song the same continue button leads to the event screen instead of
  // another play scene.
  ASSERT_TRUE(reach("LeHoiTrang", 600)) << "the event's week ends on the event screen";
  ASSERT_TRUE(overlayGone());
  // The fallback is 0, so the 1 shows that finishing week 0 was stored under the event's own key.
  EXPECT_EQ(game::Prefs::getInt(game::PrefKeys::weekUnlock("LeHoiTrang"), 0), 1);

  // The reward row of the week just played is due: its tap shows the panel, hands the rewards
  // out and enters the screen again.
  ASSERT_EQ(eventRows(), 4u);
  engine::GameObject* reward = eventRow(1);
  EXPECT_TRUE(reward->transform().find("Glow")->gameObject().activeSelf());
  ASSERT_TRUE(testsupport::tapUi(world(), *reward));
  frames(10);
  EXPECT_TRUE(shown("UI/SafeArea/RewardPanel/Box")) << "the panel shows what was received";
  // The screen is entered again under the same name, so a rise in its load count is what shows the
  // reload. It may take up to 360 frames, or 6 seconds, while the panel is up.
  const size_t eventLoads = log.count("Loading scene LeHoiTrang");
  ASSERT_TRUE(
      framesUntil([&] { return log.count("Loading scene LeHoiTrang") > eventLoads; }, 60 * 6));
  ASSERT_TRUE(reach("LeHoiTrang"));
  ASSERT_TRUE(overlayGone());
  frames(5);
  ASSERT_EQ(eventRows(), 4u);
  // The row is looked up again rather than taken from the pointer above, because the list belongs
  // to a newly loaded scene.
  EXPECT_TRUE(eventRow(1)->transform().find("Received")->gameObject().activeSelf());

  tap("UI/SafeArea/Quit");
  ASSERT_TRUE(reach("ModeSelect"));
  EXPECT_TRUE(game::LevelController::ins->eventId.empty()) << "back in story mode";
  EXPECT_TRUE(overlayGone());
  tap("UI/SafeArea/Home");
  EXPECT_TRUE(reach("Home"));
}

// The festival's first song is played on the stage with videos: its intro is a video that
// plays until the skip button ends it, and in play the screen behind the characters shows the
// picture of the music time.
TEST_F(MenuWalk, TheFestivalStageIntroVideoEndsOnSkipAndItsScreenFollowsTheMusic) {
  toModeSelect();
  tap("UI/SafeArea/Event");
  ASSERT_TRUE(reach("LeHoiTrang"));
  ASSERT_TRUE(overlayGone());
  tap("UI/SafeArea/Play");
  ASSERT_TRUE(reach("Game", 600));
  // Asked afresh on each call, and null until both the controller and its map exist.
  auto stage = [] {
    return game::GameController::THIS ? game::GameController::THIS->mapData.get() : nullptr;
  };
  ASSERT_TRUE(framesUntil([&] { return stage() != nullptr; }, 600));
  // Asserted first because front() on an empty list is undefined.
  ASSERT_FALSE(stage()->listStartAnimation.empty());
  engine::GameObject* introObject = stage()->listStartAnimation.front().get();
  ASSERT_NE(introObject, nullptr);
  auto* intro = introObject->getComponent<engine::VideoPlayer>();
  ASSERT_NE(intro, nullptr) << "the intro is a video";
  ASSERT_TRUE(
      framesUntil([&] { return introObject->activeSelf() && intro->frameTime() >= 0.5; }, 600))
      << "the intro's pictures move on";
  EXPECT_TRUE(intro->isPlaying());
  // The intro has not reached its end yet, so what stops it below is the skip button and not the
  // video running out.
  EXPECT_LT(intro->frameTime(), intro->length());
  EXPECT_TRUE(shown("HUD/SafeArea/SkipButton"));
  ASSERT_TRUE(overlayGone());
  tap("HUD/SafeArea/SkipButton");
  EXPECT_FALSE(introObject->activeSelf()) << "the skip button ended the intro";
  ASSERT_TRUE(framesUntil(
      [] {
        return game::GameController::THIS &&
               game::GameController::THIS->gameState == game::GameState::PLAYING;
      },
      1800));

  engine::VideoPlayer* screen = stage()->videoPlayer.get();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->gameObject().activeInHierarchy());
  auto musicTime = [] { return game::GameController::THIS->musicController->GetCurrentTimePlay(); };
  // Waiting for more than a second of music keeps the comparisons below away from the song's
  // start.
  ASSERT_TRUE(framesUntil([&] { return musicTime() > 1.0f; }, 600)) << "the song plays";
  std::vector<double> shownAt;
  for (int second = 0; second < 2; ++second) {
    frames(60);
    const double music = musicTime();
    // The frame of this game frame's music time; the clock read after the frame may be up to
    // one game frame on.
    EXPECT_LE(screen->frameTime(), music + 1e-6);
    // The picture may lag by 1/30 + 1/60, which is 0.05 seconds: with the music at 2.000, a
    // picture time from 1.950 to 2.000 passes.
    EXPECT_GE(screen->frameTime(), music - 1.0 / 30 - 1.0 / 60);
    shownAt.push_back(screen->frameTime());
  }
  // The samples are a second apart, so a picture that stands still fails here.
  EXPECT_GT(shownAt[1], shownAt[0]);
  leavePlayThroughPause();
  ASSERT_TRUE(reach("LeHoiTrang", 600));
}

}  // namespace
