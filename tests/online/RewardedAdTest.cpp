#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/online/AdsTestWorld.h"

namespace game {
namespace {

using engine::AdFormat;
using engine::AdOutcome;
using testing::AdsTest;
using testing::Calls;

struct RewardCase {
  const char* name;
  bool rewarded;      // a rewarded video is loaded
  bool interstitial;  // an interstitial is loaded
  AdOutcome outcome;  // how the shown ad ends
  const char* expected;
  bool fallback;  // an interstitial stood in and its close restarts the pacing clocks
};

class RewardedOutcomeTest : public AdsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedOutcomeTest, EndsInExactlyOneCallbackAndShowsTheBannerAgain) {
  const RewardCase& c = GetParam();
  ads->setFill(AdFormat::Rewarded, c.rewarded);
  ads->setFill(AdFormat::Interstitial, c.interstitial);
  AdsManager& m = startManager();
  wait(61);
  const float before = m.lastMainAdCloseTime;
  const AdFormat shown = c.rewarded ? AdFormat::Rewarded : AdFormat::Interstitial;
  ads->setNextOutcome(shown, c.outcome);

  m.ShowRewardedAd(calls.note("success"), calls.note("fail"), calls.note("skip"), true);
  EXPECT_FALSE(m.isShowBanner);
  ASSERT_TRUE(ads->isShowing());
  EXPECT_TRUE(calls.seen.empty());
  ASSERT_TRUE(ads->finishShowOnThread());
  EXPECT_TRUE(calls.seen.empty());  // posted, not run on the network's thread
  frames(3);
  EXPECT_EQ(calls.seen, (std::vector<std::string>{c.expected}));
  frames(40);
  EXPECT_EQ(calls.seen.size(), 1u);
  EXPECT_TRUE(m.isShowBanner);
  EXPECT_FALSE(AlphaLoading::HasInstance());  // the overlay went with the ad
  EXPECT_EQ(m.lastRewardTime > 0, std::string(c.expected) == "success");
  EXPECT_EQ(m.lastMainAdCloseTime != before, c.fallback);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedOutcomeTest,
    ::testing::Values(
        RewardCase{"VideoWatched", true, true, AdOutcome::Completed, "success", false},
        RewardCase{"VideoClosedEarly", true, false, AdOutcome::Skipped, "skip", false},
        RewardCase{"VideoFailedToShow", true, false, AdOutcome::Failed, "fail", false},
        RewardCase{"InterstitialStandsIn", false, true, AdOutcome::Completed, "success", true},
        RewardCase{"InterstitialClosedEarlyStillRewards", false, true, AdOutcome::Skipped,
                   "success", true},
        RewardCase{"InterstitialFailedToShow", false, true, AdOutcome::Failed, "fail", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, NothingToShowFailsInsideTheCallAndReloadsTheVideo) {
  AdsManager& m = startManager();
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

  Calls gate;
  m.ShowAdsAndLoading(true, gate.shown(), {});
  wait(5);
  m.ShowAdsAndLoading(true, gate.shown(), {});
  EXPECT_EQ(gate.seen, (std::vector<std::string>{"not shown", "shown"}));
}

TEST_F(AdsTest, SuccessCanLeaveTheOverlayForTheCaller) {
  ads->setFill(AdFormat::Rewarded, true);
  AdsManager& m = startManager();
  m.ShowRewardedAd(calls.note("success"), {}, {}, false);
  ads->finishShow();
  frames(40);
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"success"}));
  ASSERT_TRUE(AlphaLoading::HasInstance());
  EXPECT_FLOAT_EQ(AlphaLoading::Instance()->bg->color.a, 1.0f);
}

TEST_F(AdsTest, AFailedVideoLoadWithNoRequestOpenLeavesTheOverlayAlone) {
  startManager();  // nothing fills: the start-up loads fail
  AlphaLoading::Instance()->StartLoading();
  frames(40);
  ASSERT_TRUE(AlphaLoading::HasInstance());
  EXPECT_FLOAT_EQ(AlphaLoading::Instance()->bg->color.a, 1.0f);
}

struct InterstitialRewardCase {
  const char* name;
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
  frames(40);
  EXPECT_EQ(calls.seen, (std::vector<std::string>{c.expected}));
  EXPECT_EQ(AlphaLoading::HasInstance(), c.overlayLeftOn);
  // Another one is asked for after a dismissal or a request that found none.
  EXPECT_EQ(ads->loads(AdFormat::RewardedInterstitial), c.outcome == AdOutcome::Failed ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedInterstitialTest,
    ::testing::Values(
        InterstitialRewardCase{"Earned", true, AdOutcome::Completed, "success", true},
        InterstitialRewardCase{"DismissedWithoutReward", true, AdOutcome::Skipped, "skip", false},
        InterstitialRewardCase{"FailedToPresent", true, AdOutcome::Failed, "fail", false},
        InterstitialRewardCase{"NoneHeld", false, AdOutcome::Completed, "fail", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
