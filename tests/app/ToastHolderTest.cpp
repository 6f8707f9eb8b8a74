/*
 * Loads each listed scene, asks the shared toast manager for a toast and checks that a visible
 * object carries its text. The scene is loaded and stepped first, so the request meets the holder
 * of that scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/ui/Toast.h"
#include "src/ui/ToastManager.h"
#include "tests/support/GameWalk.h"

namespace {

// Every screen a player reaches tells them things by toasts: each has a holder to show them.
class ToastHolderScenes : public testsupport::GameWalk,
                          public ::testing::WithParamInterface<const char*> {
 protected:
  ToastHolderScenes() : GameWalk("toast-holders") {}
};

TEST_P(ToastHolderScenes, AToastShowsOnTheScreen) {
  ASSERT_TRUE(world().scenes().loadSceneNow(GetParam()));
  frames(3);
  game::ToastManager::Instance()->showToast("probe");
  frames(2);
  EXPECT_FALSE(log.contains("Can not find toast holder"));
  bool shown = false;
  // Matching text alone is not enough: a toast under an inactive parent carries "probe" too, but
  // activeInHierarchy() is false for it.
  for (const auto& toast : game::ToastManager::Instance()->toastCache.usedObjects())
    shown = shown ||
            (toast->activeInHierarchy() && toast->getComponent<game::Toast>()->infoText == "probe");
  EXPECT_TRUE(shown);
}

// The scene name becomes the test's suffix, so entries must be unique and free of spaces or
// slashes.
INSTANTIATE_TEST_SUITE_P(Screens, ToastHolderScenes,
                         ::testing::Values("Home", "ModeSelect", "LevelSelect", "Game",
                                           "LeHoiTrang", "WeekSelect", "CustomSong"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
