/*
 * Follows a screen from a button press to the loaded scene, through the overlay, an interstitial
 * ad and, for songs outside the build, a week pack download. Plain scene entries go through
 * LoadScene, game entries through EnterGameRoutine, which EntryScreen exposes. The pack tests
 * replace the delivery service with a scripted one, so they decide when a pack reports progress,
 * fails or arrives. Time advances only through frame and run, and the scene load counts show
 * whether an entry loaded once, late or not at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/delivery/ScriptedAssetDelivery.h"
#include "src/data/PlayCounter.h"
#include "src/ui/SceneController.h"
#include "tests/ui/FlowTestWorld.h"

namespace game {
namespace {

using testing::FlowTest;

// A screen that starts the game entry the way the menus do.
class EntryScreen : public SceneController {
 public:
  void enterGame(std::shared_ptr<Song> song, GameMode mod, DifficultMode mode) {
    startRoutine(EnterGameRoutine(std::move(song), mod, mode, false));
  }
};

class SceneControllerTest : public FlowTest {
 protected:
  EntryScreen& makeScreen() { return *world().createObject("Screen")->addComponent<EntryScreen>(); }
  // Measures sounds by the number of effect sources the audio manager holds. A missing manager
  // counts as zero, which is the state when no sound was ever asked for.
  size_t confirmSounds() {
    AudioManager2* audio = AudioManager2::Instance();
    return audio ? audio->audioSourcesSFX.size() : 0;
  }
};

struct GateCase {
  const char* name;
  int gamesPlayed;
  // An ad is asked for once gamesPlayed reaches this number: 1 against 2 asks for none, 2 against
  // 2 does, and 0 against 0 does too.
  int threshold;
  bool adsManager;
  // Whether the ad service has an ad to give; read only when adsManager is true.
  bool fill;
  bool closeAd;  // an ad is expected on screen and the player closes it
};

class InterstitialGateFlow : public SceneControllerTest,
                             public ::testing::WithParamInterface<GateCase> {};

TEST_P(InterstitialGateFlow, EverySceneEntryLoadsExactlyOnce) {
  const GateCase& c = GetParam();
  // The threshold, the play count and the ads are all in place before the press, since the entry
  // decides from them whether an ad comes first.
  GameConfig::minGamePlaysBeforeTransitionAds = c.threshold;
  PlayCounter::SetGamesPlayed(c.gamesPlayed);
  if (c.adsManager) startAds(c.fill);
  EntryScreen& screen = makeScreen();

  screen.LoadScene("Target");
  run(1.1);
  EXPECT_EQ(ads->isShowing(), c.closeAd) << "whether an interstitial stands before the load";
  if (c.closeAd) {
    run(0.5);
    // The total is checked and not just "Target", so a load of any scene behind the ad would fail.
    EXPECT_EQ(totalLoads(), 0) << "the load waits for the ad to close";
    ASSERT_TRUE(ads->finishShow());
  }
  run(0.5);
  EXPECT_EQ(loads["Target"], 1);
  EXPECT_EQ(totalLoads(), 1);
}

// The last two cases are well over the threshold (5 against 2), so only the lack of an ad or of a
// manager can keep the interstitial away, and the load must still happen. The lambda turns each
// name into a test name, which GoogleTest requires to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Gate, InterstitialGateFlow,
    ::testing::Values(GateCase{"BelowThreshold", 1, 2, true, true, false},
                      GateCase{"EqualToThresholdShowsThenCloses", 2, 2, true, true, true},
                      GateCase{"ThresholdZeroAlwaysAsks", 0, 0, true, true, true},
                      GateCase{"NoAdToShow", 5, 2, true, false, false},
                      GateCase{"NoAdManager", 5, 2, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneControllerTest, ASecondPressWhileEnteringPlaysNoSoundAndLoadsNothingMore) {
  EntryScreen& screen = makeScreen();
  screen.LoadScene("Target");
  EXPECT_TRUE(screen.isEnteringScene);
  EXPECT_TRUE(AlphaLoading::HasInstance()) << "the overlay starts with the press";
  screen.LoadScene("Home");
  EXPECT_EQ(confirmSounds(), 1u);
  // Two seconds is long enough for "Home" to load as well if the second press had been accepted.
  run(2);
  EXPECT_EQ(loads["Target"], 1);
  EXPECT_EQ(totalLoads(), 1);
}

TEST_F(SceneControllerTest, ASceneOutsideTheTableLeavesTheScreenUsable) {
  EntryScreen& screen = makeScreen();
  // The name is looked up as given: ending in a known scene's name does not help. The refusal
  // comes before the guard, the overlay and the sound, so nothing has to be undone and the next
  // press works.
  screen.LoadScene("../scenes/Target");
  EXPECT_TRUE(log.contains("Scene ../scenes/Target is not in the scene table"));
  EXPECT_FALSE(screen.isEnteringScene);
  EXPECT_FALSE(AlphaLoading::HasInstance());
  EXPECT_EQ(confirmSounds(), 0u);
  screen.LoadScene("Target");
  run(2);
  EXPECT_EQ(loads["Target"], 1);
}

TEST_F(SceneControllerTest, TheOverlayShowsTheLoadPercentageUntilTheSceneSwitches) {
  EntryScreen& screen = makeScreen();
  screen.LoadScene("Target");
  // Stops just short of the load, so that the loop can record the overlay's text frame by frame
  // from the first percentage on.
  run(1.0);
  std::vector<std::string> seen;
  // The cap of 20 frames ends the loop if the scene never loads; the assertion after it then
  // reports that.
  while (totalLoads() == 0 && seen.size() < 20) {
    frame();
    seen.push_back(overlayText());
  }
  ASSERT_EQ(totalLoads(), 1);
  // The engine's load climbs 0.3 a frame; the last text is the one before the switch.
  EXPECT_NE(std::find(seen.begin(), seen.end(), "30%"), seen.end());
  EXPECT_EQ(seen.back(), "90%");
}

TEST(LoadPercentText, TruncatesToTheWholePercent) {
  EXPECT_EQ(LoadPercentText(0.0f), "0%");
  // 0.42f is stored slightly below 0.42. Multiplied by 100 in float it rounds to 42, while cutting
  // the double product 41.9999987 would give 41, so this value guards the precision of the
  // calculation.
  EXPECT_EQ(LoadPercentText(0.42f), "42%");
  EXPECT_EQ(LoadPercentText(0.999f), "99%");
  EXPECT_EQ(LoadPercentText(1.0f), "100%");
}

// ---- Game entry ----

std::shared_ptr<Song> packSong() {
  auto song = std::make_shared<Song>();
  song->id = "packed";
  song->weekId = "week9";
  // This flag sends the entry to the delivery service, which is asked for the pack named by
  // weekId.
  song->isIncludeInBuild = false;
  return song;
}

TEST_F(SceneControllerTest, ABuiltInSongStartsTheRunAndLoadsGameWithoutAPack) {
  LevelController& level = makeRun();
  EntryScreen& screen = makeScreen();
  screen.enterGame(level.listSong[1], GameMode::FreePlay, DifficultMode::hard);
  EXPECT_FALSE(screen.isEnteringScene) << "the game entry has no guard of its own";
  // 0.9 s and then 0.2 s more bracket the one-second wait: the difficulty is still the old one
  // before it and the chosen one after it.
  run(0.9);
  EXPECT_EQ(level.gameDifficultMode, DifficultMode::normal) << "set only after the 1 s wait";
  run(0.2);
  EXPECT_EQ(level.gameDifficultMode, DifficultMode::hard);
  EXPECT_EQ(level.gameMode, GameMode::FreePlay);
  EXPECT_FALSE(log.contains("This song is load from server"));
  EXPECT_EQ(AssetDeliveryDownload::Peek(), nullptr) << "no pack loader made";
  run(0.5);
  EXPECT_EQ(loads["Game"], 1);
  EXPECT_EQ(totalLoads(), 1);
}

class PackEntryTest : public SceneControllerTest {
 protected:
  PackEntryTest() {
    auto delivery = std::make_unique<engine::ScriptedAssetDelivery>();
    // The raw pointer is taken before the move because the world's services own the object from
    // then on. It stays valid as long as the world keeps this delivery service.
    scripted = delivery.get();
    engine::Services::of(world()).delivery = std::move(delivery);
  }
  engine::ScriptedAssetDelivery* scripted = nullptr;
};

TEST_F(PackEntryTest, TheOverlayShowsThePacksStatusThenTheLoadPercentage) {
  LevelController& level = makeRun();
  EntryScreen& screen = makeScreen();
  // The test starts the overlay itself, in place of the press that does so in LoadScene.
  AlphaLoading::Instance()->StartLoading();
  screen.enterGame(packSong(), GameMode::FreePlay, DifficultMode::easy);
  // The pack is requested only after the entry's one-second wait, so asking for the request
  // earlier would find none.
  run(1.1);
  auto request = scripted->request("week9");
  ASSERT_TRUE(request) << "the song's week pack is asked for";
  // The percentage is cut, not rounded: 0.4567 shows as 45%.
  request->report(engine::AssetPackStatus::Downloading, 0.4567f);
  run(0.1);
  EXPECT_EQ(overlayText(), "Downloading data...45%");
  EXPECT_EQ(level.gameMode, GameMode::StoryMode) << "no run before the pack is there";
  EXPECT_EQ(totalLoads(), 0);

  const auto folder = dir.path() / "week9";
  // The folder is created before success is reported, so the path handed over exists when the
  // entry continues.
  std::filesystem::create_directories(folder);
  request->succeed({"week9", folder, false});
  std::vector<std::string> seen;
  for (int i = 0; i < 30 && totalLoads() == 0; ++i) {
    frame();
    seen.push_back(overlayText());
  }
  EXPECT_EQ(level.gameMode, GameMode::FreePlay);
  EXPECT_EQ(loads["Game"], 1);
  EXPECT_NE(std::find(seen.begin(), seen.end(), "60%"), seen.end()) << "then the percentage";
}

// How a pack download behaves while the entry waits, second by second, with a stall time of
// 2 s: whether the entry gives it up, and when.
struct PackWait {
  const char* name;
  double stepSeconds;    // the service reports new progress this often (0: never)
  double stepsFor;       // for this long, then it goes quiet
  double promptSeconds;  // the mobile-data prompt is open this long first (0: no prompt)
  double watchSeconds;   // how long the test watches
  bool givenUp;
};

class PackWaitTest : public PackEntryTest, public ::testing::WithParamInterface<PackWait> {};

TEST_P(PackWaitTest, OnlyALoadThatStopsMovingIsGivenUp) {
  const PackWait& c = GetParam();
  // Kept at 2 s so that each case can outlast the stall time within a short watch.
  GameConfig::loadingTimeoutMs = 2000;
  LevelController& level = makeRun();
  makeToastHolder();
  EntryScreen& screen = makeScreen();
  screen.isEnteringScene = true;  // as a screen with a guard sets it
  AlphaLoading::Instance()->StartLoading();
  screen.enterGame(packSong(), GameMode::FreePlay, DifficultMode::easy);
  run(1.1);
  auto request = scripted->request("week9");
  ASSERT_TRUE(request);
  if (c.promptSeconds > 0) {
    request->report(engine::AssetPackStatus::WaitingForWifi, 0.0f);
    // The prompt stays open for 30 s in the cases that use it, fifteen times the stall time, so a
    // clock running during the prompt would have given up by now.
    run(c.promptSeconds);
    ASSERT_TRUE(scripted->pendingConfirmation()) << "the player is being asked";
    EXPECT_FALSE(log.contains("made no progress")) << "the prompt's time does not count";
    ASSERT_TRUE(scripted->answer(true));
  }
  float progress = 0;
  double sinceStep = 0;
  // Advances in steps of 0.1 s and ends early once the entry gives up. Reports come every
  // stepSeconds until stepsFor has passed; the 1e-9 absorbs rounding in the summed time, which
  // could otherwise delay a report by one step.
  for (double t = 0; t < c.watchSeconds && !log.contains("made no progress"); t += 0.1) {
    run(0.1);
    sinceStep += 0.1;
    if (c.stepSeconds > 0 && t < c.stepsFor && sinceStep >= c.stepSeconds - 1e-9) {
      sinceStep = 0;
      // Capped below 1 so that the reports alone never claim a complete download.
      progress = std::min(0.99f, progress + 0.01f);
      request->report(engine::AssetPackStatus::Downloading, progress);
    }
  }
  EXPECT_EQ(log.contains("Week pack week9 made no progress for 2000 ms"), c.givenUp);
  if (!c.givenUp) {
    EXPECT_TRUE(AlphaLoading::HasInstance()) << "still waiting while bytes arrive";
    EXPECT_EQ(overlayText(), AssetDeliveryDownload::ProgressText(progress));
    EXPECT_FALSE(request->cancelRequested());
    // What follows applies only to a pack that was given up.
    return;
  }
  EXPECT_TRUE(request->cancelRequested()) << "the service is told to stop";
  const auto& shown = ToastManager::Instance()->toastCache.usedObjects();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->getComponent<Toast>()->infoText, "Load asset fail, please try again!");
  EXPECT_FALSE(screen.isEnteringScene) << "the screen takes presses again";
  run(1.0);
  EXPECT_FALSE(AlphaLoading::HasInstance()) << "the overlay ended";
  // The pack arriving after all is not taken, and starts nothing.
  const auto folder = dir.path() / "week9";
  std::filesystem::create_directories(folder);
  request->succeed({"week9", folder, false});
  run(0.5);
  EXPECT_FALSE(AssetDeliveryDownload::Instance()->currentAsset);
  EXPECT_EQ(level.gameMode, GameMode::StoryMode);
  EXPECT_EQ(totalLoads(), 0);
}

// Steps 1.5 s apart stay inside the 2 s stall time however long the download takes. In the third
// case the last step comes at about 5 s, so the entry gives up at about 7 s, within the 9 s
// watched. The last case watches for 3 s after the prompt, enough for a full stall time counted
// from the answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackWaitTest,
    ::testing::Values(PackWait{"NothingEverArrives", 0, 0, 0, 4, true},
                      PackWait{"ATrickleGoesOnPastTheStallTime", 1.5, 60, 0, 12, false},
                      PackWait{"ATrickleThatStopsIsGivenUp", 1.0, 5, 0, 9, true},
                      PackWait{"ALongPromptIsNoStall", 1.0, 60, 30, 6, false},
                      PackWait{"AfterThePromptTheStallClockStartsAfresh", 0, 0, 30, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackEntryTest, AFailedPackShowsTheToastEndsTheOverlayAndStartsNoRun) {
  LevelController& level = makeRun();
  makeToastHolder();
  EntryScreen& screen = makeScreen();
  AlphaLoading::Instance()->StartLoading();
  // A known value set beforehand, so that a failed entry that still changed the current song would
  // be noticed.
  level.currentSongId = 1;
  screen.enterGame(packSong(), GameMode::FreePlay, DifficultMode::easy);
  run(1.1);
  EXPECT_TRUE(log.contains("This song is load from server"));
  ASSERT_TRUE(scripted->request("week9"));
  scripted->request("week9")->fail(engine::AssetPackError::PackUnavailable, "");
  run(0.1);
  const auto& shown = ToastManager::Instance()->toastCache.usedObjects();
  ASSERT_EQ(shown.size(), 1u) << "one toast";
  EXPECT_EQ(shown[0]->getComponent<Toast>()->infoText, "Load asset fail, please try again!");
  EXPECT_EQ(level.gameMode, GameMode::StoryMode) << "the run is not started";
  EXPECT_EQ(level.currentSongId, 1);
  run(1.0);
  EXPECT_FALSE(AlphaLoading::HasInstance()) << "the overlay ended and went";
  EXPECT_EQ(totalLoads(), 0);
}

}  // namespace
}  // namespace game
