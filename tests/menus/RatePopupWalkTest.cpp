// The rate popup a player meets over the result of a won song.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/runtime/Services.h"
#include "engine/ui/Text.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/ui/RatePopup.h"
#include "tests/menus/MenuChecks.h"
#include "tests/support/GameWalk.h"
#include "tests/support/UiTap.h"

namespace {

// A seed whose first draw of 0, 1 or 2 is (or is not) the popup's one in three.
uint32_t seedDrawing(bool zero) {
  // Returns the smallest fitting seed. The upper end of range is exclusive, so the draw is 0, 1 or
  // 2. The loop has no limit and relies on some seed giving the wanted draw.
  for (uint32_t seed = 1;; ++seed)
    if ((engine::Random(seed).range(0, 3) == 0) == zero) return seed;
}

class RateAfterWin : public testsupport::GameWalk {
 protected:
  RateAfterWin() : GameWalk("rate-popup") {}

  // Plays the song through; each frame starts the random source afresh, so the popup's draw
  // when the result opens is the seed's first.
  void winWithSeed(uint32_t seed) {
    ASSERT_TRUE(world().scenes().loadSceneNow("Game"));
    ASSERT_TRUE(framesUntil(
        [&] {
          // Seeding once before the wait would not do: any draw made during the song would use up
          // the chosen first value.
          world().random().seed(seed);
          engine::GameObject* result = world().find("HUD/SafeArea/GameResult");
          return result != nullptr && result->activeInHierarchy();
        },
        60 * 150));
    frames(3);
  }
  // Only valid once the play scene is loaded, as neither the object nor its component is checked.
  game::RatePopup& popup() {
    return *world().find("HUD/SafeArea/RatePopup")->getComponent<game::RatePopup>();
  }
  bool atShowPlace() {
    // RateShow marks the place. The comparison is exact, so a popup still on its way there counts
    // as away.
    const auto& at = world().find("HUD/SafeArea/RatePopup")->transform().rect.anchoredPosition;
    const auto& show = world().find("HUD/SafeArea/RateShow")->transform().rect.anchoredPosition;
    return at.x == show.x && at.y == show.y;
  }
  std::string label(const char* button) {
    return world()
        .find(std::string("HUD/SafeArea/RatePopup/Panel/") + button + "/Label")
        ->getComponent<engine::Text>()
        ->text;
  }
};

// Yes is tapped twice: the first tap changes the question and brings the popup up again, the
// second closes it, stores the rating and opens one link.
TEST_F(RateAfterWin, OneTimeInThreeTheQuestionComesUpAndLeadsToTheStore) {
  winWithSeed(seedDrawing(true));
  EXPECT_TRUE(log.contains(" Is rate False"));
  ASSERT_TRUE(popup().isShow());
  EXPECT_TRUE(atShowPlace());
  EXPECT_EQ(label("Yes"), "Có chứ <3");
  ASSERT_TRUE(testsupport::tapUi(world(), "HUD/SafeArea/RatePopup/Panel/Yes"));
  frames(2);
  EXPECT_TRUE(testsupport::effectSounding("se_bt_ok"))
      << "each step keeps the button's click sound";
  frames(30);
  EXPECT_EQ(label("Yes"), "Ngay và luôn");
  ASSERT_TRUE(atShowPlace()) << "shown again after the step";
  ASSERT_TRUE(testsupport::tapUi(world(), "HUD/SafeArea/RatePopup/Panel/Yes"));
  frames(3);
  EXPECT_FALSE(popup().isShow());
  EXPECT_EQ(game::Prefs::getInt(game::PrefKeys::rated, 0), 1);
  // The cast gives null for any other kind of opener, so it is asserted before its list is read.
  auto* links = dynamic_cast<engine::LocalUrlOpener*>(engine::Services::of(world()).links.get());
  ASSERT_NE(links, nullptr);
  EXPECT_EQ(links->opened().size(), 1u) << "the store page";
}

struct Away {
  bool rated;
  bool draw;  // whether the draw is the one in three
  const char* logged;
};

class RateStaysAway : public RateAfterWin, public ::testing::WithParamInterface<Away> {};

TEST_P(RateStaysAway, TheOtherTwoTimesAndOnceRated) {
  const Away& c = GetParam();
  // Stored before the song starts, so the popup finds it when the result opens.
  game::Prefs::setInt(game::PrefKeys::rated, c.rated ? 1 : 0);
  winWithSeed(seedDrawing(c.draw));
  EXPECT_TRUE(log.contains(c.logged));
  EXPECT_FALSE(popup().isShow());
  EXPECT_FALSE(atShowPlace());
}

// Each case leaves one reason to stay away: the first is unrated but misses the draw, the second
// hits the draw but is already rated.
INSTANTIATE_TEST_SUITE_P(Cases, RateStaysAway,
                         ::testing::Values(Away{false, false, " Is rate False"},
                                           Away{true, true, " Is rate True"}));

}  // namespace
