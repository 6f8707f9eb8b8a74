/*
 * Runs the ads manager against two scripted networks, `ads` and `video`, to pin down which one
 * shows an interstitial and when its callbacks run. Each test sets the networks up, starts the
 * manager, asks for an ad, ends it on the network side and steps frames so that the posted result
 * reaches `calls`. The order matters: fill and start-up settings go in before startManager, and
 * results arrive in a frame after the ad ends. The last tests cover a network that has not
 * started, events from another thread, and a manager destroyed while its ad is up.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Log.h"
#include "tests/online/AdsTestWorld.h"

namespace game {
namespace {

using engine::AdFormat;
using engine::AdOutcome;
using testing::AdsTest;
using testing::Calls;

struct ChoiceCase {
  // Becomes the test's name suffix, so it must be unique in the suite and hold letters, digits or
  // underscores.
  const char* name;
  bool videoFirst;  // isShowVideoNetworkFirst
  int byRate;       // -1: isShowByRate off; else videoNetworkRate with it on
  bool firstReady;
  bool videoReady;
  const char* order;    // the log line of the chosen order
  const char* step;     // the log line of the step taken ("" for none)
  const char* shownOn;  // "first", "video" or "none"
};

class NetworkChoiceTest : public AdsTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(NetworkChoiceTest, TheChosenOrderDecidesWhichNetworkShows) {
  const ChoiceCase& c = GetParam();
  ads->setFill(AdFormat::Interstitial, c.firstReady);
  video->setFill(AdFormat::Interstitial, c.videoReady);
  AdsManager& m = startManager();
  m.isShowVideoNetworkFirst = c.videoFirst;
  // Zero counts as on: a byRate of 0 turns the rate choice on with no share for the video network,
  // while -1 turns it off.
  m.isShowByRate = c.byRate >= 0;
  m.videoNetworkRate = c.byRate;
  wait(6);
  // Opened after start-up and the wait, so the lines found below come from the show call itself.
  engine::LogCapture log;

  m.ShowAdsAndLoading(true, calls.shown(), calls.note("closed"));
  EXPECT_TRUE(log.contains(c.order));
  if (*c.step) {
    EXPECT_TRUE(log.contains(c.step));
  }
  const std::string on = c.shownOn;
  // Read with no frame in between, so the shown or not shown answer has to come inside the call.
  EXPECT_EQ(calls.seen, (std::vector<std::string>{on == "none" ? "not shown" : "shown"}));
  EXPECT_EQ(ads->shows(AdFormat::Interstitial), on == "first" ? 1 : 0);
  EXPECT_EQ(video->shows(AdFormat::Interstitial), on == "video" ? 1 : 0);
  // With no ad up there is nothing to finish. The failure is logged under admob even when the
  // video network was tried first.
  if (on == "none") {
    EXPECT_EQ(adEvents("failed_show", "interstitial", "admob"), 1u);
    return;
  }
  EXPECT_EQ(adEvents("show", "interstitial", on == "first" ? "admob" : "unity"), 1u);
  // Whatever the video network's result, its default placement closes the ad.
  video->setNextOutcome(AdFormat::Interstitial, AdOutcome::Failed);
  ASSERT_TRUE((on == "first" ? ads : video)->finishShowOnThread());
  frames(2);
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"shown", "closed"}));
  EXPECT_FLOAT_EQ(m.lastMainAdCloseTime, m.lastOtherAdCloseTime);
}

// The two rate rows set isShowVideoNetworkFirst against the expected winner, which proves that the
// rate overrides it. Rates of 100 and 0 keep the result free of chance. The log texts are matched
// with their trailing spaces.
INSTANTIATE_TEST_SUITE_P(
    Orders, NetworkChoiceTest,
    ::testing::Values(ChoiceCase{"DefaultTriesTheFirstNetwork", false, -1, true, true,
                                 "Show unity later ", "admob ready, show ads now ", "first"},
                      ChoiceCase{"DefaultFallsBackToTheVideoNetwork", false, -1, false, true,
                                 "Show unity later ", "admob not ready, show unity now ", "video"},
                      ChoiceCase{"DefaultWithNeither", false, -1, false, false, "Show unity later ",
                                 "admob not ready, unity neither ", "none"},
                      ChoiceCase{"VideoFirst", true, -1, true, true, "Show unity first ",
                                 "Unity ready, show ads now ", "video"},
                      ChoiceCase{"VideoFirstFallsBackToTheFirstNetwork", true, -1, true, false,
                                 "Show unity first ", "Unity not ready, show admob now ", "first"},
                      ChoiceCase{"VideoFirstWithNeither", true, -1, false, false,
                                 "Show unity first ", "", "none"},
                      ChoiceCase{"RateAlwaysWinsForTheVideoNetwork", false, 100, true, true,
                                 "Show unity rate win", "Unity ready, show ads now ", "video"},
                      ChoiceCase{"RateNeverWinsForTheVideoNetwork", true, 0, true, true,
                                 "Show admob rate win", "admob ready, show ads now ", "first"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, TheVideoNetworkStartsWithItsGameIdAndTestModeAndTheFirstAtHalfVolume) {
  GameConfig::isTestMode = true;
  AdsManager& m = startManager();
  EXPECT_EQ(video->initOptions().appId, m.videoNetworkGameId);
  EXPECT_TRUE(video->initOptions().testMode);
  EXPECT_FLOAT_EQ(ads->volume(), 0.5f);
  EXPECT_EQ(video->loads(AdFormat::Interstitial), 1);
  EXPECT_EQ(video->loads(AdFormat::Rewarded), 1);
}

TEST_F(AdsTest, AVideoNetworkThatHasNotStartedIsNotAskedToShow) {
  video->setInitializes(false);
  video->setFill(AdFormat::Interstitial, true);
  video->setFill(AdFormat::Rewarded, true);
  AdsManager& m = startManager();
  wait(6);
  m.ShowAdsAndLoading(true, calls.shown(), {});
  m.ShowRewardedAd(calls.note("success"), calls.note("fail"), calls.note("skip"));
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"not shown", "fail"}));
  // Neither count can be negative, so a sum of 0 means that both are 0.
  EXPECT_EQ(video->shows(AdFormat::Interstitial) + video->shows(AdFormat::Rewarded), 0);
}

// Events raised on a network thread while the main thread runs frames: nothing of the manager
// changes until a frame's drain, so a callback never runs off the main thread.
TEST_F(AdsTest, EventsFromAnotherThreadRunOnlyInTheNextFramesDrain) {
  ads->setFill(AdFormat::Rewarded, true);
  AdsManager& m = startManager();
  const std::thread::id mainThread = std::this_thread::get_id();
  for (int round = 0; round < 20; ++round) {
    // Atomic because a callback that wrongly ran on the network thread would write it from there.
    std::atomic<bool> offMain{false};
    int successes = 0;
    m.ShowRewardedAd(
        [&] {
          ++successes;
          offMain = offMain || std::this_thread::get_id() != mainThread;
        },
        {}, {}, true);
    ASSERT_TRUE(ads->isShowing());
    std::atomic<bool> delivered{false};
    std::thread network([&] {
      ads->finishShow();
      delivered = true;
    });
    while (!delivered) ui.frame();
    // Joining before `successes` is read also ends the thread before this round's locals go out of
    // scope.
    network.join();
    // The loop can end without a frame after the event was posted, so these frames make sure it is
    // drained.
    frames(3);
    EXPECT_EQ(successes, 1) << "round " << round;
    EXPECT_FALSE(offMain);
    ads->setFill(AdFormat::Rewarded, true);
  }
}

TEST_F(AdsTest, AnEventAfterTheManagerIsGoneDoesNothing) {
  ads->setFill(AdFormat::Rewarded, true);
  ads->setFill(AdFormat::Interstitial, true);
  AdsManager& m = startManager();
  wait(6);
  m.ShowRewardedAd(calls.note("success"), calls.note("fail"), calls.note("skip"));
  // From here `m` must not be used. The networks outlive the manager, which lets the ad still
  // finish below.
  ui.world.destroy(&m.gameObject());
  frames(1);
  EXPECT_FALSE(AdsManager::ins);
  ASSERT_TRUE(ads->finishShowOnThread());
  frames(3);
  EXPECT_TRUE(calls.seen.empty());
}

}  // namespace
}  // namespace game
