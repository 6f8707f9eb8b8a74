/*
 * Checks when the banner is loaded, shown and hidden, and how BannerArea keeps room for it. The
 * AdsTest cases script the network's fill and the game's settings first and then start the
 * manager, because it asks for its banner during start-up. The manager and the layout meet in one
 * static value, BannerArea::heightDevideWidth, which is the banner's height over its width, or
 * zero when no banner is up. The last test sets that value by hand and needs no ad network.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/screen/Screen.h"
#include "engine/ui/Canvas.h"
#include "src/data/PlayCounter.h"
#include "src/online/BannerArea.h"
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
  // The one load is the request made at start-up; showing a banner again reuses it.
  EXPECT_EQ(ads->loads(AdFormat::Banner), 1);
}

// No fill is scripted for the banner, so the load at start-up fails. A later show request must not
// start a second load.
TEST_F(AdsTest, AFailedBannerIsNotAskedForAgain) {
  engine::LogCapture log;
  AdsManager& m = startManager();
  EXPECT_TRUE(log.contains("Fail to load banner No fill"));
  m.showBannerView();
  frames(2);
  EXPECT_EQ(ads->loads(AdFormat::Banner), 1);
  EXPECT_FALSE(ads->isBannerVisible());
}

// One call of hideBannerView(). songsPlayed is compared with GameConfig::levelsShowBannerInGame,
// and force is the argument of the call.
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

// Force overrides isBannerInGame but not the song count. With 10 songs played the banner stays
// although the call is forced; with 9 the same call hides it.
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
  // Exactly the limit, so the count that keeps the banner up includes the limit itself.
  PlayCounter::SetSongsPlayed(GameConfig::levelsShowBannerInGame);
  AdsManager& m = startManager();
  // Gets past the five seconds after start-up in which a main interstitial is refused.
  wait(6);
  m.ShowAdsAndLoading(true, calls.shown(), {});
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"shown"}));
  // The interstitial has not been finished, so this looks at the banner while the ad is still
  // open. Below the song limit the manager hides the banner for that time.
  EXPECT_TRUE(ads->isBannerVisible());
}

TEST_F(AdsTest, RemovingAdsHidesTheBannerAndRefusesInterstitials) {
  ads->setFill(AdFormat::Banner, true, false);
  ads->setFill(AdFormat::Interstitial, true);
  AdsManager& m = startManager();
  // Longer than both pacing limits, so the refusal below can come only from the removal of ads.
  wait(61);
  m.RemoveAdsSuccess();
  EXPECT_FALSE(ads->isBannerVisible());
  m.ShowAdsAndLoading(true, calls.shown(), {});
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"not shown"}));
  EXPECT_EQ(ads->shows(AdFormat::Interstitial), 0);
}

TEST_F(AdsTest, AShownBannerSetsTheAreaRatioAndAHiddenOneClearsIt) {
  ads->setFill(AdFormat::Banner, true, false);
  ads->setBannerSize({600, 90});
  AdsManager& m = startManager();
  EXPECT_FLOAT_EQ(BannerArea::heightDevideWidth, 90.0f / 600.0f);
  m.hideBannerView(true);
  EXPECT_EQ(BannerArea::heightDevideWidth, 0.0f);
  // Showing the banner again has to restore the ratio too, 90 / 600 = 0.15, or the layout would
  // leave no room for it.
  m.showBannerView();
  EXPECT_FLOAT_EQ(BannerArea::heightDevideWidth, 0.15f);
  m.RemoveAdsSuccess();
  EXPECT_EQ(BannerArea::heightDevideWidth, 0.0f);
}

// Makes a rect object with its pivot at the bottom centre, so a change of height moves the top
// edge and leaves the bottom edge in place.
engine::GameObject* rectObject(engine::World& world, const char* name, engine::Transform* parent,
                               engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                               engine::Vector2 size, engine::Vector2 position) {
  engine::GameObject* o = world.createObject(name, parent);
  o->transform().isRect = true;
  o->transform().rect.anchorMin = anchorMin;
  o->transform().rect.anchorMax = anchorMax;
  o->transform().rect.sizeDelta = size;
  o->transform().rect.anchoredPosition = position;
  o->transform().rect.pivot = {0.5f, 0};
  return o;
}

TEST(BannerAreaTest, KeepsTheBottomStripOfItsCanvasFreeForTheBanner) {
  engine::World world;
  engine::Screen::of(world).setSize(540, 960);
  auto* canvas = world.createObject("Canvas")->addComponent<engine::Canvas>();
  canvas->transform().isRect = true;
  // Area sits 12 above the canvas's bottom edge, which is why its expected height is the strip
  // less 12. It is also created before Content, so its later sibling index of 1 shows that it
  // moved itself to the end.
  engine::GameObject* areaObject =
      rectObject(world, "Area", &canvas->transform(), {0, 0}, {1, 0}, {0, 50}, {0, 12});
  engine::GameObject* content =
      rectObject(world, "Content", &canvas->transform(), {0, 0}, {1, 1}, {-20, 0}, {0, 0});
  content->transform().setOffsetMin({10, 0});
  auto* area = areaObject->addComponent<BannerArea>();
  area->listReposition.push_back(&content->transform());
  EXPECT_EQ(BannerArea::ins.get(), area);
  EXPECT_EQ(areaObject->transform().getSiblingIndex(), 1);  // last: drawn over the content

  struct Case {
    float ratio;
    float strip;  // canvas width times the ratio
  };
  // For 84 / 540 on a canvas 540 wide the strip is 84: the area is 72 high, its top edge lies at
  // 12 + 72 = 84, and the content starts there. A ratio of zero gives the content the full height
  // back.
  for (Case c : {Case{84.0f / 540.0f, 84}, Case{0, 0}, Case{0.25f, 135}}) {
    BannerArea::heightDevideWidth = c.ratio;
    world.step(1.0 / 60);
    EXPECT_FLOAT_EQ(areaObject->transform().sizeDelta().y, c.strip - 12) << c.ratio;
    EXPECT_FLOAT_EQ(areaObject->transform().sizeDelta().x, 0) << "width unchanged";
    EXPECT_FLOAT_EQ(content->transform().offsetMin().y, c.strip) << c.ratio;
    EXPECT_FLOAT_EQ(content->transform().offsetMin().x, 10) << "left offset unchanged";
  }
  // The ratio is static and this test has no fixture to reset it, so a value left here would reach
  // the tests that follow.
  BannerArea::heightDevideWidth = 0;
}

}  // namespace
}  // namespace game
