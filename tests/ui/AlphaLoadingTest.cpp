/*
 * Takes the loading overlay through its life by stepping a test world: it is created on first use,
 * fades in on StartLoading, counts up a percentage, fades out on EndLoading and is destroyed about
 * half a second later. Instance builds an overlay when none is live, so the tests ask HasInstance
 * whether one is gone. A start during the fade-out must call off the pending destruction. The last
 * two tests reach the overlay through the data hooks and without its template.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/DataHooks.h"
#include "src/ui/AlphaLoading.h"
#include "tests/ui/OverlayTestWorld.h"

namespace game {
namespace {

using testing::OverlayWorld;

float alpha(AlphaLoading& overlay) { return overlay.bg->color.a; }
std::string text(AlphaLoading& overlay) { return overlay.loadingText->text; }

class AlphaLoadingTest : public ::testing::Test {
 protected:
  OverlayWorld ui;
};

TEST_F(AlphaLoadingTest, InstanceBuildsOneOverlayFromTheTemplateThatSurvivesSceneChanges) {
  EXPECT_FALSE(AlphaLoading::HasInstance());
  AlphaLoading* overlay = AlphaLoading::Instance();
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->bg);
  ASSERT_TRUE(overlay->loadingText);
  EXPECT_EQ(overlay->maxTimeDestroy, 999999);
  EXPECT_EQ(AlphaLoading::Instance(), overlay);

  ui.world.scenes().loadSceneNow("Next");
  ui.frame();
  EXPECT_EQ(AlphaLoading::Instance(), overlay);
  EXPECT_EQ(ui.overlays(), 1u);
}

TEST_F(AlphaLoadingTest, StartLoadingFadesInFromTransparentAndARestartFadesInAgain) {
  AlphaLoading& overlay = *AlphaLoading::Instance();
  overlay.StartLoading();
  EXPECT_FLOAT_EQ(alpha(overlay), 0.0f);
  ui.run(0.25);
  EXPECT_GT(alpha(overlay), 0.0f);
  EXPECT_LT(alpha(overlay), 1.0f);
  // Together with the 0.25 s above this makes 0.6 s, by which time the fade-in must have finished.
  ui.run(0.35);
  EXPECT_FLOAT_EQ(alpha(overlay), 1.0f);

  AlphaLoading::Instance()->StartLoading();
  // Checked before any frame runs: the restart itself must drop a fully opaque background back to
  // clear.
  EXPECT_FLOAT_EQ(alpha(overlay), 0.0f);
  ui.run(0.6);
  EXPECT_FLOAT_EQ(alpha(overlay), 1.0f);
  EXPECT_EQ(ui.overlays(), 1u);
}

TEST_F(AlphaLoadingTest, PercentCreepsBelowOneHundredUntilTheEndAndTheRestartKeepsIt) {
  AlphaLoading& overlay = *AlphaLoading::Instance();
  overlay.StartLoading();
  ui.run(0.5);
  const int early = overlay.percent;
  EXPECT_GT(early, 0);
  // However long the wait, the count must stop at 99, because 100 is kept for EndLoading.
  for (int i = 0; i < 600; ++i) {
    ui.frame();
    ASSERT_LE(overlay.percent, 99);
  }
  EXPECT_EQ(overlay.percent, 99);
  EXPECT_EQ(text(overlay), "99%");

  overlay.StartLoading();  // percent is not reset
  EXPECT_EQ(overlay.percent, 99);
  overlay.EndLoading();
  EXPECT_EQ(overlay.percent, 100);
  // percent changes inside EndLoading, but the label is read after a frame, once the overlay has
  // had a chance to update it.
  ui.frame();
  EXPECT_EQ(text(overlay), "") << "the fade-out leaves the next screen without a percentage";
  overlay.ShowCustomLoadingText("90%");
  ui.frame();
  EXPECT_EQ(text(overlay), "") << "nor the late report of the load before";
}

TEST_F(AlphaLoadingTest, EndLoadingFadesOutAndDestroysHalfASecondLater) {
  AlphaLoading::Instance()->StartLoading();
  ui.run(0.6);
  AlphaLoading& overlay = *AlphaLoading::Instance();
  overlay.EndLoading();
  ui.run(0.4);
  EXPECT_TRUE(AlphaLoading::HasInstance());
  overlay.EndLoading();  // a second end keeps the first one's time
  // This is 0.6 s after the first end but only 0.2 s after the second, so the overlay is gone only
  // if the second call did not restart the delay.
  ui.run(0.2);
  EXPECT_FALSE(AlphaLoading::HasInstance());
  EXPECT_EQ(ui.overlays(), 0u);

  // `overlay` now refers to a destroyed object, so a new instance is fetched. Its percentage and
  // custom-text flag must not carry over from the old one.
  AlphaLoading& fresh = *AlphaLoading::Instance();
  EXPECT_EQ(fresh.percent, 0);
  EXPECT_FALSE(fresh.isCustomText);
}

TEST_F(AlphaLoadingTest, AStartWhileFadingOutKeepsTheOverlayForTheNewTransition) {
  AlphaLoading::Instance()->StartLoading();
  ui.run(0.6);
  AlphaLoading* overlay = AlphaLoading::Instance();
  overlay->EndLoading();
  ui.run(0.2);
  overlay->StartLoading();
  // About 0.3 s of the first ending's delay was left, so a destruction still pending would have
  // happened within this second.
  ui.run(1.0);
  ASSERT_TRUE(AlphaLoading::HasInstance()) << "not destroyed mid-transition";
  EXPECT_EQ(AlphaLoading::Instance(), overlay);
  EXPECT_FLOAT_EQ(alpha(*overlay), 1.0f);
  overlay->EndLoading();
  ui.run(0.6);
  EXPECT_FALSE(AlphaLoading::HasInstance()) << "a later end still removes it";
}

TEST_F(AlphaLoadingTest, EndLoadingWithoutAnOverlayMakesOneAndRemovesIt) {
  AlphaLoading::Instance()->EndLoading();
  EXPECT_TRUE(AlphaLoading::HasInstance());
  ui.run(0.6);
  EXPECT_FALSE(AlphaLoading::HasInstance());
}

TEST_F(AlphaLoadingTest, CustomTextStaysThroughProgressAndARestart) {
  AlphaLoading& overlay = *AlphaLoading::Instance();
  overlay.ShowCustomLoadingText("Đang tải 42%");
  ui.run(0.5);
  EXPECT_EQ(text(overlay), "Đang tải 42%");
  EXPECT_FLOAT_EQ(alpha(overlay), 0.0f);  // never started: text over a clear background
  overlay.StartLoading();
  ui.run(0.5);
  EXPECT_EQ(text(overlay), "Đang tải 42%");
  // The percentage goes on counting underneath while the custom text holds the label.
  EXPECT_GT(overlay.percent, 0);
}

TEST_F(AlphaLoadingTest, AnOverlayNobodyEndsGoesAwayAfterItsTimeLimit) {
  AlphaLoading& overlay = *AlphaLoading::Instance();
  overlay.maxTimeDestroy = 3;
  overlay.StartLoading();
  // The limit of 3 s is followed by the half-second ending, about 3.5 s in all: the overlay is
  // still there at 3.3 s and gone by 3.7 s.
  ui.run(3.3);
  EXPECT_TRUE(AlphaLoading::HasInstance());
  ui.run(0.4);
  EXPECT_FALSE(AlphaLoading::HasInstance());
}

TEST_F(AlphaLoadingTest, ASecondOverlayGivesWayToTheLiveOneOrBecomesLive) {
  AlphaLoading* live = AlphaLoading::Instance();
  // A Ref reads as false once its object is destroyed, which a raw pointer could not tell.
  engine::Ref<engine::GameObject> placed = ui.world.createObject("PlacedOverlay");
  placed->addComponent<AlphaLoading>();
  ui.frame();
  EXPECT_FALSE(placed);
  EXPECT_EQ(ui.overlays(), 1u);
  EXPECT_EQ(AlphaLoading::Instance(), live);

  live->EndLoading();
  ui.run(0.6);
  auto* second = ui.world.createObject("SecondOverlay");
  auto* own = second->addComponent<AlphaLoading>();
  // With no live overlay left, the component added by hand takes the place, and Instance returns
  // it instead of building another.
  EXPECT_EQ(AlphaLoading::Instance(), own);
}

TEST_F(AlphaLoadingTest, TheDataLayerHooksDriveTheOverlay) {
  DataHooks& hooks = *DataHooks::get();
  // The hook is an assignable callable, so it is tested before the call; an unset one would end
  // the test here.
  ASSERT_TRUE(hooks.startLoadingOverlay);
  hooks.startLoadingOverlay();
  ui.run(0.6);
  EXPECT_FLOAT_EQ(alpha(*AlphaLoading::Instance()), 1.0f);
  hooks.endLoadingOverlay();
  ui.run(0.6);
  EXPECT_FALSE(AlphaLoading::HasInstance());
}

TEST(AlphaLoadingWithoutTemplateTest, ABareOverlayStandsInAndSaysWhy) {
  // An empty resource folder makes the template lookup fail, and the log has to name what was not
  // found.
  const auto empty = std::filesystem::path(RHYTHM_TEST_BINARY_DIR) / "no-resources";
  std::filesystem::create_directories(empty);
  OverlayWorld ui(empty);
  engine::LogCapture log;
  AlphaLoading* overlay = AlphaLoading::Instance();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(log.contains("AlphaLoadingCanvas"));
  // These calls have no result to compare: they must run through on an overlay built without the
  // template, and the ending must still remove it.
  overlay->StartLoading();
  overlay->ShowCustomLoadingText("x");
  ui.run(0.2);
  overlay->EndLoading();
  ui.run(0.6);
  EXPECT_FALSE(AlphaLoading::HasInstance());
}

}  // namespace
}  // namespace game
