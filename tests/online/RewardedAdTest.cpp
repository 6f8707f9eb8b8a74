/*
 * Checks that a request for a rewarded ad ends in one callback, success, fail or skip, whichever
 * ad answers it. A test loads chosen formats on the scripted networks, starts the manager, sets
 * how the next ad ends, asks for the ad, finishes it and steps frames until the result is
 * delivered. Around the callback it checks the banner, the loading overlay, the pacing clocks and
 * the reloads. Callbacks are noted in `calls.seen`, and the order tests have the banner and
 * overlay journalled into the same list. Rewarded interstitials go through a separate request and
 * have their own cases.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/online/AdsTestWorld.h"

namespace game {
namespace {

using engine::AdFormat;
using engine::AdOutcome;
using testing::AdsTest;
using testing::Calls;

// What is loaded when the request comes, in the order the request tries them.
struct Ready {
  // The constants below fill these fields by position, so reordering them would silently change
  // what each case loads.
  bool firstVideo = false;
  bool videoVideo = false;
  bool firstInterstitial = false;
  bool videoInterstitial = false;
};

struct RewardCase {
  const char* name;
  Ready ready;
  AdOutcome outcome;  // how the shown ad ends
  const char* expected;
  bool fallback;  // an interstitial stood in: its close restarts the pacing clocks
};

class RewardedOutcomeTest : public AdsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedOutcomeTest, EndsInExactlyOneCallbackAndShowsTheBannerAgain) {
  const RewardCase& c = GetParam();
  ads->setFill(AdFormat::Rewarded, c.ready.firstVideo);
  ads->setFill(AdFormat::Interstitial, c.ready.firstInterstitial);
  video->setFill(AdFormat::Rewarded, c.ready.videoVideo);
  video->setFill(AdFormat::Interstitial, c.ready.videoInterstitial);
  AdsManager& m = startManager();
  wait(61);
  // Kept so the end of the test can tell whether the close moved this clock. The wait before it
  // and the frames after it make a new close time differ from the old one.
  const float before = m.lastMainAdCloseTime;
  // The outcome is set on both networks and for both formats, so it applies whichever ad the
  // request picks. The cast gives the list a single element type.
  for (engine::ScriptedAdNetwork* network : {static_cast<engine::ScriptedAdNetwork*>(ads), video})
    for (AdFormat f : {AdFormat::Rewarded, AdFormat::Interstitial})
      network->setNextOutcome(f, c.outcome);

  m.ShowRewardedAd(calls.note("success"), calls.note("fail"), calls.note("skip"), true);
  EXPECT_FALSE(m.isShowBanner);
  // Repeats the order of choice: first network's video, video network's video, then the first
  // network's interstitial. For kVideoVideo it gives false || (false && true), so the ad is on the
  // video network although the first holds an interstitial.
  const bool onFirst = c.ready.firstVideo || (!c.ready.videoVideo && c.ready.firstInterstitial);
  engine::ScriptedAdNetwork* shownOn =
      onFirst ? static_cast<engine::ScriptedAdNetwork*>(ads) : video;
  ASSERT_TRUE(shownOn->isShowing());
  // Asking for the ad must not answer by itself; the result waits for the ad to end.
  EXPECT_TRUE(calls.seen.empty());
  ASSERT_TRUE(shownOn->finishShowOnThread());
  EXPECT_TRUE(calls.seen.empty());  // posted, not run on the network's thread
  frames(3);
  EXPECT_EQ(calls.seen, (std::vector<std::string>{c.expected}));
  // Long enough for the overlay to go away, and for a wrong second callback to show up in the
  // count.
  frames(40);
  EXPECT_EQ(calls.seen.size(), 1u);
  EXPECT_TRUE(m.isShowBanner);
  EXPECT_FALSE(AlphaLoading::HasInstance());  // the overlay went with the ad
  EXPECT_EQ(m.lastRewardTime > 0, std::string(c.expected) == "success");
  EXPECT_EQ(m.lastMainAdCloseTime != before, c.fallback);
}

// Each constant loads the source it is named after and leaves out those tried before it. The
// interstitials later in the order stay loaded, which shows that the earlier source is preferred.
constexpr Ready kFirstVideo{true, false, true, true};
constexpr Ready kVideoVideo{false, true, true, true};
constexpr Ready kFirstInterstitial{false, false, true, true};
constexpr Ready kVideoInterstitial{false, false, false, true};

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedOutcomeTest,
    ::testing::Values(
        RewardCase{"VideoWatched", kFirstVideo, AdOutcome::Completed, "success", false},
        RewardCase{"VideoClosedEarly", kFirstVideo, AdOutcome::Skipped, "skip", false},
        RewardCase{"VideoFailedToShow", kFirstVideo, AdOutcome::Failed, "fail", false},
        RewardCase{"VideoNetworkFinished", kVideoVideo, AdOutcome::Completed, "success", false},
        RewardCase{"VideoNetworkSkipped", kVideoVideo, AdOutcome::Skipped, "skip", false},
        RewardCase{"VideoNetworkFailed", kVideoVideo, AdOutcome::Failed, "fail", false},
        RewardCase{"InterstitialStandsIn", kFirstInterstitial, AdOutcome::Completed, "success",
                   true},
        RewardCase{"InterstitialClosedEarlyStillRewards", kFirstInterstitial, AdOutcome::Skipped,
                   "success", true},
        RewardCase{"InterstitialFailedToShow", kFirstInterstitial, AdOutcome::Failed, "fail", true},
        RewardCase{"VideoNetworkInterstitialStandsIn", kVideoInterstitial, AdOutcome::Completed,
                   "success", true},
        RewardCase{"VideoNetworkInterstitialRewardsWhateverItsResult", kVideoInterstitial,
                   AdOutcome::Failed, "success", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct OrderCase {
  const char* name;
  Ready ready;
  AdOutcome outcome;
  bool hideLoadingOnSuccess;
  std::vector<std::string> expected;
};

class RewardedOrderTest : public AdsTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RewardedOrderTest, CallbackBannerAndOverlayComeInTheContractsOrder) {
  const OrderCase& c = GetParam();
  ads->setFill(AdFormat::Rewarded, c.ready.firstVideo);
  ads->setFill(AdFormat::Interstitial, c.ready.firstInterstitial);
  AdsManager& m = startManager();
  wait(61);
  // Set for the format this case will show: the video when it is loaded, otherwise the
  // interstitial standing in for it.
  ads->setNextOutcome(c.ready.firstVideo ? AdFormat::Rewarded : AdFormat::Interstitial, c.outcome);
  // Started after start-up and the wait, so banner and overlay changes from before the request
  // stay out of the list.
  journalBannerAndOverlay();
  m.ShowRewardedAd(calls.note("success"), calls.note("fail"), calls.note("skip"),
                   c.hideLoadingOnSuccess);
  // Ends the ad on this thread, as the order of the entries is what counts here and not the
  // thread.
  ads->finishShow();
  frames(3);
  EXPECT_EQ(calls.seen, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Orders, RewardedOrderTest,
                         ::testing::Values(OrderCase{"Rewarded",
                                                     kFirstVideo,
                                                     AdOutcome::Completed,
                                                     true,
                                                     {"success", "banner shown", "overlay ended"}},
                                           OrderCase{"RewardedOverlayLeftOn",
                                                     kFirstVideo,
                                                     AdOutcome::Completed,
                                                     false,
                                                     {"success", "banner shown"}},
                                           OrderCase{"Skipped",
                                                     kFirstVideo,
                                                     AdOutcome::Skipped,
                                                     true,
                                                     {"skip", "banner shown", "overlay ended"}},
                                           OrderCase{"Failed",
                                                     kFirstVideo,
                                                     AdOutcome::Failed,
                                                     true,
                                                     {"fail", "banner shown", "overlay ended"}},
                                           OrderCase{"FallbackInterstitial",
                                                     kFirstInterstitial,
                                                     AdOutcome::Completed,
                                                     true,
                                                     {"overlay ended", "success", "banner shown",
                                                      "overlay ended"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, NothingToShowFailsAndShowsTheBannerInsideTheCall) {
  AdsManager& m = startManager();
  journalBannerAndOverlay();
  m.ShowRewardedAd(calls.note("success"), calls.note("fail"), calls.note("skip"), true);
  // No frame has been stepped, so both entries must have been made before ShowRewardedAd returned.
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"fail", "banner shown"}));
}

TEST_F(AdsTest, NothingToShowFailsInsideTheCallAndReloadsTheVideo) {
  AdsManager& m = startManager();
  // Loads made at start-up are already counted here, so the check below sees just the one that the
  // failed request adds.
  const int loads = ads->loads(AdFormat::Rewarded);
  m.ShowRewardedAd(calls.note("success"), calls.note("fail"), calls.note("skip"), true);
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"fail"}));
  EXPECT_TRUE(m.isShowBanner);
  EXPECT_EQ(ads->loads(AdFormat::Rewarded), loads + 1);
  EXPECT_EQ(adEvents("failed_show", "rewarded_video"), 1u);
  frames(3);
  EXPECT_EQ(calls.seen.size(), 1u);
}

TEST_F(AdsTest, AGrantedRewardHoldsInterstitialsOffForFiveSeconds) {
  ads->setFill(AdFormat::Rewarded, true);
  ads->setFill(AdFormat::Interstitial, true);
  AdsManager& m = startManager();
  wait(61);
  m.ShowRewardedAd(calls.note("success"), {}, {}, true);
  ads->finishShow();
  frames(3);
  ASSERT_EQ(calls.seen, (std::vector<std::string>{"success"}));
  EXPECT_EQ(adEvents("show", "rewarded_video"), 1u);

  // A separate list keeps the interstitial answers apart from the reward's own callback.
  Calls gate;
  // Just three frames after the ad finished, so the reward still holds this request off; the same
  // request passes once five more seconds have gone by.
  m.ShowAdsAndLoading(true, gate.shown(), {});
  wait(5);
  m.ShowAdsAndLoading(true, gate.shown(), {});
  EXPECT_EQ(gate.seen, (std::vector<std::string>{"not shown", "shown"}));
}

TEST_F(AdsTest, SuccessCanLeaveTheOverlayForTheCaller) {
  ads->setFill(AdFormat::Rewarded, true);
  AdsManager& m = startManager();
  // The last argument is false, so on success the overlay is left for the caller to end.
  m.ShowRewardedAd(calls.note("success"), {}, {}, false);
  ads->finishShow();
  frames(40);
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"success"}));
  ASSERT_TRUE(AlphaLoading::HasInstance());
  // Full alpha after 40 frames shows that the overlay is not merely slow to fade out.
  EXPECT_FLOAT_EQ(AlphaLoading::Instance()->bg->color.a, 1.0f);
}

TEST_F(AdsTest, AFailedVideoLoadWithNoRequestOpenLeavesTheOverlayAlone) {
  startManager();  // nothing fills: the start-up loads fail
  // Started by hand with no ad request open, so a failed load has no reason to end it.
  AlphaLoading::Instance()->StartLoading();
  frames(40);
  ASSERT_TRUE(AlphaLoading::HasInstance());
  EXPECT_FLOAT_EQ(AlphaLoading::Instance()->bg->color.a, 1.0f);
}

struct InterstitialRewardCase {
  const char* name;
  // Whether a rewarded interstitial is loaded when the request comes.
  bool held;
  AdOutcome outcome;
  const char* expected;
  bool overlayLeftOn;
};

class RewardedInterstitialTest : public AdsTest,
                                 public ::testing::WithParamInterface<InterstitialRewardCase> {};

TEST_P(RewardedInterstitialTest, EndsInExactlyOneCallback) {
  const InterstitialRewardCase& c = GetParam();
  ads->setFill(AdFormat::RewardedInterstitial, c.held);
  AdsManager& m = startManager();
  EXPECT_EQ(m.IsRewardedInterstitialAdReady(), c.held);
  ads->setNextOutcome(AdFormat::RewardedInterstitial, c.outcome);

  m.ShowRewardedInterstitialAd(calls.note("success"), calls.note("fail"), calls.note("skip"));
  if (c.held) {
    EXPECT_TRUE(calls.seen.empty());
    EXPECT_FALSE(m.IsRewardedInterstitialAdReady());  // presented
    ASSERT_TRUE(ads->finishShowOnThread());
    EXPECT_TRUE(calls.seen.empty());
  }
  // Covers both paths: it delivers the posted result of a shown ad and gives the overlay time to
  // go.
  frames(40);
  EXPECT_EQ(calls.seen, (std::vector<std::string>{c.expected}));
  EXPECT_EQ(AlphaLoading::HasInstance(), c.overlayLeftOn);
  // Another one is asked for after a dismissal or a request that found none.
  EXPECT_EQ(ads->loads(AdFormat::RewardedInterstitial), c.outcome == AdOutcome::Failed ? 1 : 2);
}

// NoneHeld shows no ad, so its outcome is never played, but it must not be Failed: the load count
// above is worked out from it and expects 2 here. The overlay stays on in the Earned row alone.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedInterstitialTest,
    ::testing::Values(
        InterstitialRewardCase{"Earned", true, AdOutcome::Completed, "success", true},
        InterstitialRewardCase{"PaidButDismissedWithoutReward", true, AdOutcome::Skipped, "skip",
                               false},
        InterstitialRewardCase{"FailedToPresent", true, AdOutcome::Failed, "fail", false},
        InterstitialRewardCase{"NoneHeld", false, AdOutcome::Completed, "fail", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
