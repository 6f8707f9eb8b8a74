// With the network's banner shown, every menu keeps the bottom strip free: no button a player
// must press lies under the banner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ads/LocalAdNetwork.h"
#include "engine/runtime/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask2D.h"
#include "src/data/PlayCounter.h"
#include "src/online/BannerArea.h"
#include "tests/support/GameWalk.h"

namespace {

// Puts a local ad network in the world's services and supplies the geometry helpers that compare a
// button's visible box with the reserved strip.
class BannerStrip : public testsupport::GameWalk {
 protected:
  // The first network fills its banner at once.
  BannerStrip() : GameWalk("banner-strip") {
    engine::LocalAdConfig config;
    config.loadSeconds = 0;
    config.slot(engine::AdFormat::Banner).fillRate = 1;
    config.bannerSize = {540, 84};
    // The swap happens in the constructor, before the test body loads its first scene.
    engine::Services::of(world()).ads =
        std::make_unique<engine::LocalAdNetwork>("first network", config);
  }

  // Returns false when the object has no placement or no canvas; `out` is then left as it was, so
  // callers must check the result before reading it.
  static bool boundsOf(engine::GameObject& object, engine::Rect& out) {
    engine::RectPlacement placement;
    engine::Canvas* canvas = nullptr;
    if (!engine::placementOf(object.transform(), placement, &canvas) || canvas == nullptr)
      return false;
    out = engine::screenBounds(placement, canvas->canvasToScreen());
    return true;
  }
  // Cuts `box` to the masks above the object (a list's view); false when nothing is left.
  static bool clipped(engine::GameObject& object, engine::Rect& box) {
    // The walk starts at the parent, so a mask on the object itself doesn't cut its box. Nested
    // masks each cut further.
    for (engine::Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
      engine::Rect view;
      if (t->gameObject().getComponent<engine::RectMask2D>() == nullptr ||
          !boundsOf(t->gameObject(), view))
        continue;
      box = engine::intersect(box, view);
      // Here and in overlap, an empty intersection is recognised by its width alone.
      if (box.width <= 0) return false;
    }
    return true;
  }
  static bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return engine::intersect(a, b).width > 0;
  }
};

TEST_F(BannerStrip, NoMenuButtonLiesUnderTheBanner) {
  game::PlayCounter::SetGamesPlayed(2);
  for (const char* scene :
       {"Main", "Home", "ModeSelect", "LevelSelect", "WeekSelect", "LeHoiTrang"}) {
    ASSERT_TRUE(world().scenes().loadSceneNow(scene));
    ASSERT_TRUE(framesUntil([] { return game::BannerArea::heightDevideWidth > 0; }, 300))
        << scene << ": the banner shows";
    frames(3);
    ASSERT_TRUE(game::BannerArea::ins) << scene << " reserves the banner's strip";
    engine::Rect strip;
    ASSERT_TRUE(boundsOf(game::BannerArea::ins->gameObject(), strip)) << scene;
    // The banner's ratio is 84/540, so across 540 units the strip should be 84 high, give or take
    // 1.5 for rounding.
    EXPECT_NEAR(strip.height, 540 * 84.0 / 540, 1.5) << scene << ": the banner's height";
    std::vector<engine::Button*> buttons;
    world().findObjectsOfType(buttons);
    // Without a button the loop below would pass with nothing checked.
    ASSERT_FALSE(buttons.empty()) << scene;
    for (engine::Button* button : buttons) {
      engine::Rect box;
      // A list row scrolled wholly out of view is skipped; one partly in view is judged by its
      // visible part only.
      if (!boundsOf(button->gameObject(), box) || !clipped(button->gameObject(), box)) continue;
      EXPECT_FALSE(overlap(box, strip)) << scene << ": " << button->gameObject().name();
    }
  }
}

}  // namespace
