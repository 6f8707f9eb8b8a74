#pragma once

#include <string>

#include "src/data/PlayCounter.h"
#include "src/data/packs/AssetDeliveryDownload.h"
#include "src/ui/AlphaLoading.h"
#include "tests/support/GameWalk.h"
#include "tests/support/UiTap.h"

namespace testsupport {

// The whole game walked through its menus by taps, as a player goes from home on.
class MenuGameWalk : public GameWalk {
 protected:
  using GameWalk::GameWalk;

  // The pack loader is a singleton that stays gone once a world has ended: each walk gets its
  // own, so the walks hold when one process runs them all.
  void SetUp() override {
    game::AssetDeliveryDownload::ResetForTests();
    GameWalk::SetUp();
  }

  // Long enough for a panel the tap opens to have grown into place.
  void tap(const std::string& path) {
    ASSERT_TRUE(tapUi(world(), path)) << path;
    frames(15);
  }
  bool overlayGone() {
    return framesUntil([] { return !game::AlphaLoading::HasInstance(); }, overlayFrames);
  }
  // From home, past the first game, to mode select.
  void toModeSelect() {
    game::PlayCounter::SetGamesPlayed(1);
    ASSERT_TRUE(world().scenes().loadSceneNow("Home"));
    frames(5);
    tap("UI/SafeArea/PlayButton");
    ASSERT_TRUE(reach("ModeSelect"));
    ASSERT_TRUE(overlayGone()) << "mode select ends the overlay";
  }

  // How long the loading overlay may take to go.
  int overlayFrames = 120;
};

}  // namespace testsupport
