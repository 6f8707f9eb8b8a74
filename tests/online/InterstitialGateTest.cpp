/*
 * Checks when an interstitial may be shown and what its caller hears. A request gets its shown or
 * not shown answer inside the call, and the close callback follows in a later frame only if an ad
 * was shown. Two pacing limits apply, about five seconds for main requests and a minute for
 * others, both counted from start-up or from the last ad or attempt. The tests script the fill,
 * start the manager, let time pass with wait() and read the answers from Calls. Others cover the
 * overlay, removed ads, an absent network and a second manager.
 */
#include <gtest/gtest.h>

#include "src/data/GameStatic.h"
#include "src/data/PlayCounter.h"
#include "tests/online/AdsTestWorld.h"

namespace game {
namespace {

using engine::AdFormat;
using engine::AdOutcome;
using testing::AdsTest;
using testing::Calls;

// What happened a minute after start-up, before the request is timed.
enum class Before { Nothing, AClose, ANoFillAttempt, AReward };

// One request and the state it meets. minSongPlays is the number of songs that must have been
// played before interstitials are allowed, and isMain picks the short or the long pacing limit.
struct GateCase {
  const char* name;
  bool isMain;
  Before before;
  double secondsAfter;  // after start-up, or after what happened before
  int songsPlayed;
  int minSongPlays;
  bool adsRemoved;
  bool expectShown;
};

class InterstitialGateTest : public AdsTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(InterstitialGateTest, PacingDecidesAtOnce) {
  const GateCase& c = GetParam();
  GameConfig::minSongPlaysBeforeAds = c.minSongPlays;
  PlayCounter::SetSongsPlayed(c.songsPlayed);
  // In the no-fill case the earlier attempt must find no ad, so fill is held back here and
  // switched on once that attempt is over. The timed request could then be filled, which leaves
  // pacing as the reason for a refusal.
  ads->setFill(AdFormat::Interstitial, c.before != Before::ANoFillAttempt);
  ads->setFill(AdFormat::Rewarded, c.before == Before::AReward);
  AdsManager& m = startManager();
  if (c.adsRemoved) m.RemoveAdsSuccess();
  if (c.before != Before::Nothing) {
    // Past both limits, so the earlier ad or attempt is not itself refused by pacing.
    wait(61);
    if (c.before == Before::AReward)
      m.ShowRewardedAd({}, {}, {});
    else
      m.ShowAdsAndLoading(true, {}, {});
    ads->finishShow();
    // The close reaches the manager in a later frame. The timed wait has to start after it, since
    // the close restarts the clocks.
    frames(2);
    ads->setFill(AdFormat::Interstitial, true);
  }
  // An earlier interstitial already counts as a show, so the check below compares the difference
  // and not the total.
  const int shownBefore = ads->shows(AdFormat::Interstitial);
  wait(c.secondsAfter);

  m.ShowAdsAndLoading(c.isMain, calls.shown(), calls.note("closed"));
  ASSERT_EQ(calls.seen.size(), 1u);  // answered inside the call
  EXPECT_EQ(calls.seen[0], c.expectShown ? "shown" : "not shown");
  EXPECT_EQ(ads->shows(AdFormat::Interstitial) - shownBefore, c.expectShown ? 1 : 0);
  if (!c.expectShown) {
    frames(3);
    EXPECT_EQ(calls.seen.size(), 1u);  // never closed
  }
}

// The times lie on both sides of each limit: after a close, a main request fails at 4 seconds and
// passes at 5.5, and another request fails at 59 and passes at 61. A rewarded video or an attempt
// without an ad restarts the clocks as well. The song minimum is inclusive: with a minimum of 2,
// one song played is too few and two are enough.
INSTANTIATE_TEST_SUITE_P(
    Pacing, InterstitialGateTest,
    ::testing::Values(
        GateCase{"MainInTheFirstFiveSeconds", true, Before::Nothing, 3, 0, 0, false, false},
        GateCase{"MainAfterFiveSeconds", true, Before::Nothing, 6, 0, 0, false, true},
        GateCase{"OtherInTheFirstMinute", false, Before::Nothing, 30, 0, 0, false, false},
        GateCase{"OtherAfterAMinute", false, Before::Nothing, 61, 0, 0, false, true},
        GateCase{"MainJustAfterAClose", true, Before::AClose, 4, 0, 0, false, false},
        GateCase{"MainFiveSecondsAfterAClose", true, Before::AClose, 5.5, 0, 0, false, true},
        GateCase{"OtherWithinAMinuteOfAClose", false, Before::AClose, 59, 0, 0, false, false},
        GateCase{"OtherAMinuteAfterAClose", false, Before::AClose, 61, 0, 0, false, true},
        GateCase{"MainJustAfterANoFillAttempt", true, Before::ANoFillAttempt, 4, 0, 0, false,
                 false},
        GateCase{"OtherWithinAMinuteOfANoFillAttempt", false, Before::ANoFillAttempt, 30, 0, 0,
                 false, false},
        GateCase{"MainFiveSecondsAfterANoFillAttempt", true, Before::ANoFillAttempt, 5.5, 0, 0,
                 false, true},
        GateCase{"MainJustAfterAReward", true, Before::AReward, 4, 0, 0, false, false},
        GateCase{"OtherJustAfterAReward", false, Before::AReward, 4, 0, 0, false, false},
        GateCase{"MainFiveSecondsAfterAReward", true, Before::AReward, 5.5, 0, 0, false, true},
        GateCase{"TooFewSongsPlayed", true, Before::Nothing, 6, 1, 2, false, false},
        GateCase{"EnoughSongsPlayed", true, Before::Nothing, 6, 2, 2, false, true},
        GateCase{"AdsRemoved", true, Before::Nothing, 61, 0, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, AShownInterstitialClosesLaterAndRestartsBothClocks) {
  ads->setFill(AdFormat::Interstitial, true);
  AdsManager& m = startManager();
  // No banner fill is scripted, so isShowBanner here tells what the manager wants and not what is
  // on screen.
  m.showBannerView();
  wait(6);
  m.ShowAdsAndLoading(true, calls.shown(), calls.note("closed"));
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"shown"}));
  EXPECT_FALSE(m.isShowBanner);  // hidden for the ad
  // Gives the overlay time to fade in behind the ad.
  frames(40);
  EXPECT_TRUE(overlayShown());
  EXPECT_EQ(ads->loads(AdFormat::Interstitial), 2);  // the next one loads right away

  // Ends the ad from another thread. The caller's close callback has to wait for the next frame,
  // so that game code runs only on the game's own thread.
  ASSERT_TRUE(ads->finishShowOnThread());
  EXPECT_EQ(calls.seen.size(), 1u);  // nothing runs on the network's thread
  ui.frame();
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"shown", "closed"}));
  EXPECT_TRUE(m.isShowBanner);
  frames(40);
  EXPECT_FALSE(AlphaLoading::HasInstance());
  EXPECT_EQ(adEvents("show", "interstitial"), 1u);

  // A fresh record, so that the answers of the second request do not mix with those of the first.
  Calls again;
  m.ShowAdsAndLoading(true, again.shown(), again.note("closed"));
  EXPECT_EQ(again.seen, (std::vector<std::string>{"not shown"}));
  // These 5 seconds add to the frames run since the close, which together pass the short limit.
  wait(5);
  m.ShowAdsAndLoading(true, again.shown(), again.note("closed"));
  EXPECT_EQ(again.seen.back(), "shown");
}

TEST_F(AdsTest, NoAdReadyAnswersNotShownEndsTheOverlayAndRestartsTheClocks) {
  AdsManager& m = startManager();
  wait(6);
  // The caller may have started the overlay before asking for the ad. When no ad comes the manager
  // has to end it, or it would stay over the game.
  AlphaLoading::Instance()->StartLoading();  // a scene change's overlay
  m.ShowAdsAndLoading(true, calls.shown(), calls.note("closed"));
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"not shown"}));
  EXPECT_EQ(adEvents("failed_show", "interstitial"), 1u);
  frames(40);
  frames(30);
  EXPECT_FALSE(AlphaLoading::HasInstance());
  EXPECT_EQ(calls.seen.size(), 1u);

  // An ad can be filled from here on, so the refusal comes from the clock that the failed attempt
  // restarted.
  ads->setFill(AdFormat::Interstitial, true);
  Calls soon;
  m.ShowAdsAndLoading(true, soon.shown(), {});
  EXPECT_EQ(soon.seen, (std::vector<std::string>{"not shown"}));  // within 5 s of the attempt
}

// An attempt is a request that gets past pacing, whether or not an ad is ready. Each further wait
// of 61 seconds is needed because the attempt before it restarted the clocks.
TEST_F(AdsTest, OnlyAttemptsOfOtherRequestsAreCounted) {
  AdsManager& m = startManager();
  m.ShowAdsAndLoading(false, {}, {});  // refused by pacing: no attempt
  EXPECT_EQ(designEvents("Ads:ShowAds:NotMain"), 0u);
  wait(61);
  m.ShowAdsAndLoading(false, {}, {});  // no ad, but an attempt
  EXPECT_EQ(designEvents("Ads:ShowAds:NotMain"), 1u);
  wait(61);
  m.ShowAdsAndLoading(true, {}, {});
  EXPECT_EQ(designEvents("Ads:ShowAds:NotMain"), 1u);
}

// The caller hears "shown" before the outcome is known. If the show then fails, the close must
// still arrive, or a caller that waits for it would never go on.
TEST_F(AdsTest, AFailedShowAfterShownStillCloses) {
  ads->setFill(AdFormat::Interstitial, true);
  ads->setNextOutcome(AdFormat::Interstitial, AdOutcome::Failed);
  AdsManager& m = startManager();
  wait(6);
  m.ShowAdsAndLoading(true, calls.shown(), calls.note("closed"));
  ads->finishShow();
  ui.frame();
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"shown", "closed"}));
}

// The refused request must not disturb the running one: the first caller still gets its close, and
// the second hears nothing after its refusal.
TEST_F(AdsTest, ASecondInterstitialWhileOneIsOnScreenIsRefused) {
  ads->setFill(AdFormat::Interstitial, true);
  AdsManager& m = startManager();
  wait(6);
  m.ShowAdsAndLoading(true, calls.shown(), calls.note("first closed"));
  Calls second;
  m.ShowAdsAndLoading(true, second.shown(), second.note("second closed"));
  EXPECT_EQ(second.seen, (std::vector<std::string>{"not shown"}));
  ads->finishShow();
  frames(2);
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"shown", "first closed"}));
  EXPECT_EQ(second.seen.size(), 1u);
}

TEST_F(AdsTest, WithoutANetworkNothingFillsAndNothingWaits) {
  // Taken away before the manager starts, so it never sees a first network. The video network
  // stays but has no fill scripted.
  engine::Services::of(ui.world).ads.reset();
  AdsManager& m = startManager();
  wait(61);
  m.ShowAdsAndLoading(true, calls.shown(), calls.note("closed"));
  m.ShowRewardedAd(calls.note("success"), calls.note("fail"), calls.note("skip"));
  m.ShowRewardedInterstitialAd(calls.note("success"), calls.note("fail"), calls.note("skip"));
  m.showBannerView();
  m.hideBannerView(true);
  // The interstitial and both rewarded requests are answered at once, so no caller is left
  // waiting, and the banner calls do nothing harmful.
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"not shown", "fail", "fail"}));
}

TEST_F(AdsTest, AdsRemovedAtStartUpLoadOnlyTheRewardedVideo) {
  // Set before the manager starts, because the flag decides what it loads at start-up.
  GameStatic::setRemoveAdsFlag(1);
  ads->setFill(AdFormat::Interstitial, true);
  ads->setFill(AdFormat::Rewarded, true);
  ads->setFill(AdFormat::Banner, true, false);
  AdsManager& m = startManager();
  EXPECT_TRUE(m.isRemoveAds);
  EXPECT_EQ(ads->loads(AdFormat::Interstitial), 0);
  EXPECT_EQ(ads->loads(AdFormat::Banner), 0);
  EXPECT_EQ(ads->loads(AdFormat::RewardedInterstitial), 0);
  EXPECT_EQ(ads->loads(AdFormat::Rewarded), 1);
  wait(61);
  m.ShowAdsAndLoading(true, calls.shown(), {});
  m.ShowRewardedInterstitialAd(calls.note("success"), calls.note("fail"), calls.note("skip"));
  m.ShowRewardedAd(calls.note("success"), calls.note("fail"), calls.note("skip"));
  ads->finishShow();
  frames(3);
  // Removing ads refuses both kinds of interstitial, while the rewarded video still works. Its
  // success comes last because it waits for the video to end.
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"not shown", "fail", "success"}));
}

TEST_F(AdsTest, ALaterManagerGivesWayToTheLiveOne) {
  AdsManager& first = startManager();
  // Held as a Ref because the later manager is destroyed within the next frames; the Ref then
  // reads as empty, where a plain pointer would dangle.
  engine::Ref<AdsManager> second = ui.world.createObject("Ads2")->addComponent<AdsManager>();
  frames(2);
  EXPECT_EQ(AdsManager::ins.get(), &first);
  EXPECT_FALSE(second);
  // The later manager must go before it starts the network a second time.
  EXPECT_EQ(ads->initializations(), 1);
}

}  // namespace
}  // namespace game
