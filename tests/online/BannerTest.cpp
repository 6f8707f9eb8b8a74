#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/data/PlayCounter.h"
#include "tests/online/AdsTestWorld.h"

namespace game {
namespace {

using engine::AdFormat;
using testing::AdsTest;

TEST_F(AdsTest, TheBannerIsAskedForOnceAtStartUpAndShownWhenLoaded) {
  ads->setFill(AdFormat::Banner, true, false);
  engine::LogCapture log;
  AdsManager& m = startManager();
  EXPECT_TRUE(m.isShowBanner);
  EXPECT_TRUE(ads->isBannerVisible());
  EXPECT_TRUE(log.contains("Banner size 540x84"));
  m.showBannerView();
  m.showBannerView();
  EXPECT_EQ(ads->loads(AdFormat::Banner), 1);
}

TEST_F(AdsTest, AFailedBannerIsNotAskedForAgain) {
  engine::LogCapture log;
  AdsManager& m = startManager();
  EXPECT_TRUE(log.contains("Fail to load banner No fill"));
  m.showBannerView();
  frames(2);
  EXPECT_EQ(ads->loads(AdFormat::Banner), 1);
  EXPECT_FALSE(ads->isBannerVisible());
}

struct HideCase {
  const char* name;
  int isBannerInGame;
  int songsPlayed;
  bool force;
  bool expectHidden;
};

class BannerHideTest : public AdsTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(BannerHideTest, HideFollowsTheInGameRules) {
  const HideCase& c = GetParam();
  ads->setFill(AdFormat::Banner, true, false);
  GameConfig::isBannerInGame = c.isBannerInGame;
  PlayCounter::SetSongsPlayed(c.songsPlayed);
  AdsManager& m = startManager();
  ASSERT_TRUE(ads->isBannerVisible());
  m.hideBannerView(c.force);
  EXPECT_EQ(ads->isBannerVisible(), !c.expectHidden);
  EXPECT_EQ(m.isShowBanner, !c.expectHidden);
}

INSTANTIATE_TEST_SUITE_P(Rules, BannerHideTest,
                         ::testing::Values(HideCase{"Unforced", 0, 0, false, true},
                                           HideCase{"UnforcedKeptInGame", 1, 0, false, false},
                                           HideCase{"ForcedInGame", 1, 0, true, true},
                                           HideCase{"KeptOnceEnoughSongsPlayed", 0, 10, true,
                                                    false},
                                           HideCase{"HiddenJustBelowThatCount", 0, 9, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, OnceEnoughSongsArePlayedTheBannerStaysUpAroundAnInterstitial) {
  ads->setFill(AdFormat::Banner, true, false);
  ads->setFill(AdFormat::Interstitial, true);
  PlayCounter::SetSongsPlayed(GameConfig::levelsShowBannerInGame);
  AdsManager& m = startManager();
  wait(6);
  m.ShowAdsAndLoading(true, calls.shown(), {});
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"shown"}));
  EXPECT_TRUE(ads->isBannerVisible());
}

TEST_F(AdsTest, RemovingAdsHidesTheBannerAndRefusesInterstitials) {
  ads->setFill(AdFormat::Banner, true, false);
  ads->setFill(AdFormat::Interstitial, true);
  AdsManager& m = startManager();
  wait(61);
  m.RemoveAdsSuccess();
  EXPECT_FALSE(ads->isBannerVisible());
  m.ShowAdsAndLoading(true, calls.shown(), {});
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"not shown"}));
  EXPECT_EQ(ads->shows(AdFormat::Interstitial), 0);
}

}  // namespace
}  // namespace game
