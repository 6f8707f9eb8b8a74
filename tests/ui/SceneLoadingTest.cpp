/*
 * Exercises a loading overlay that outlives scene changes: it ends itself when created, shows its
 * panels between StartLoading and EndLoading, and remains the stored instance when a second one
 * appears.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "src/ui/SceneLoading.h"
#include "tests/ui/FlowTestWorld.h"

namespace game {
namespace {

using testing::FlowTest;

class SceneLoadingTest : public FlowTest {
 protected:
  bool panelsShown(SceneLoading& loading) {
    // Both panels must be active, so a false result means at least one is off, not necessarily
    // both.
    return loading.bg->activeSelf() && loading.content->activeSelf();
  }
};

TEST_F(SceneLoadingTest, ANewOverlayEndsAtOnceAndShowsItsPanelsOnlyWhileStarted) {
  SceneLoading* loading = SceneLoading::Instance();
  ASSERT_NE(loading, nullptr);
  ASSERT_TRUE(loading->bg && loading->content && loading->loadingText);
  EXPECT_TRUE(panelsShown(*loading));
  run(0.25);
  EXPECT_FALSE(panelsShown(*loading)) << "ended at creation";

  loading->StartLoading();
  EXPECT_TRUE(panelsShown(*loading));
  EXPECT_EQ(loading->loadingText->text, "0%");
  run(0.5);
  EXPECT_GT(loading->percent, 0);
  // While loading, the percentage stops at 99; 100 is set by EndLoading alone.
  EXPECT_LE(loading->percent, 99);
  EXPECT_EQ(loading->loadingText->text, std::to_string(loading->percent) + "%");

  loading->EndLoading();
  EXPECT_EQ(loading->percent, 100);
  // The panels go off a moment after EndLoading, not within the call.
  run(0.25);
  EXPECT_FALSE(panelsShown(*loading));
  world().scenes().loadSceneNow("Target");
  EXPECT_EQ(SceneLoading::Instance(), loading) << "kept across scenes, never destroyed";
}

TEST_F(SceneLoadingTest, ASecondOneStaysButTheFirstRemainsTheStoredOne) {
  SceneLoading* first = SceneLoading::Instance();
  auto* second = world().createObject("Second")->addComponent<SceneLoading>();
  frame();
  EXPECT_FALSE(second->isDestroyed());
  EXPECT_EQ(SceneLoading::Instance(), first);
}

}  // namespace
}  // namespace game
