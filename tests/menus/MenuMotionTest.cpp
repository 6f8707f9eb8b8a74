// The menus move where a player expects it: panels grow in, titles pulse on the beat, the
// locked week's button shakes, the title's glow drifts, the tips step, the result counts up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "src/data/PlayCounter.h"
#include "src/gameplay/session/GameController.h"
#include "tests/menus/MenuGameWalk.h"
#include "tests/support/UiTap.h"

namespace {

// Names the one number of a transform that a row follows over time.
enum class Measure { Scale, Rotation, AnchoredX };

// One row of the motion test: how to reach an object, which value to sample, and whether it must
// come to rest.
struct Motion {
  const char* scene;
  std::vector<const char*> taps;  // pressed first, in order
  const char* object;
  Measure measure;
  float seconds;  // watched this long
  bool settles;   // ends at its resting value (1 for a scale)
};

class MenuMotion : public testsupport::MenuGameWalk, public ::testing::WithParamInterface<Motion> {
 protected:
  MenuMotion() : MenuGameWalk("menu-motion") {}

  // Looks the object up again on each call and answers NAN when it isn't found, since 0 would be a
  // valid rotation or position.
  float measure(const std::string& path, Measure m) {
    engine::GameObject* o = world().find(path);
    if (o == nullptr) return NAN;
    const engine::Transform& t = o->transform();
    switch (m) {
      case Measure::Scale:
        return t.localScale.x;
      case Measure::Rotation:
        return t.localEulerZ;
      case Measure::AnchoredX:
        return t.anchoredPosition().x;
    }
    return NAN;
  }
};

TEST_P(MenuMotion, ItMovesAndComesToRest) {
  const Motion& m = GetParam();
  game::PlayCounter::SetGamesPlayed(2);
  ASSERT_TRUE(world().scenes().loadSceneNow(m.scene));
  ASSERT_TRUE(overlayGone());
  frames(5);
  for (const char* tap : m.taps) {
    ASSERT_TRUE(testsupport::tapUi(world(), tap)) << tap;
    // Earlier taps get 30 frames for their panel to open. After the last one only 2 pass, so that
    // most of the motion is still ahead when sampling starts.
    frames(m.taps.back() == tap ? 2 : 30);
  }
  // The infinities make the first sample set both ends of the range.
  float low = INFINITY, high = -INFINITY, last = NAN;
  // One sample per frame: 0.5 seconds gives 30 samples, 8 seconds gives 480.
  for (int i = 0; i < static_cast<int>(m.seconds * 60); ++i) {
    last = measure(m.object, m.measure);
    ASSERT_FALSE(std::isnan(last)) << m.object << " is shown";
    low = std::min(low, last);
    high = std::max(high, last);
    frames(1);
  }
  // Compares the extremes and not the first and last samples, because a motion that returns to its
  // start would show no difference between those.
  EXPECT_GT(high - low, 0.01f) << m.object << " moves";
  if (m.settles) {
    // A scale rests at 1, a rotation or an offset at 0.
    EXPECT_NEAR(last, m.measure == Measure::Scale ? 1 : 0, 0.001) << m.object;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuMotion,
    ::testing::Values(Motion{"Home",
                             {"UI/SafeArea/SettingsButton"},
                             "UI/SafeArea/SettingsPanel/Box",
                             Measure::Scale,
                             0.5,
                             true},
                      Motion{"Home", {}, "UI/SafeArea/Title", Measure::Scale, 1.3, false},
                      Motion{"Main", {}, "UI/SafeArea/Title", Measure::Scale, 1.3, false},
                      Motion{"ModeSelect",
                             {"UI/SafeArea/Story"},
                             "UI/SafeArea/WeekPicker/Box",
                             Measure::Scale,
                             0.5,
                             true},
                      Motion{"ModeSelect",
                             {"UI/SafeArea/Story", "UI/SafeArea/WeekPicker/Box/Next"},
                             "UI/SafeArea/WeekPicker/Box/Lock/Try",
                             Measure::Rotation,
                             8,
                             true},
                      Motion{"ModeSelect",
                             {"UI/SafeArea/CharacterButton"},
                             "Previews/Player",
                             Measure::Scale,
                             0.6,
                             true},
                      Motion{"Main", {}, "UI/SafeArea/Glow", Measure::AnchoredX, 2, false}));

class MenuSteps : public testsupport::GameWalk {
 protected:
  MenuSteps() : GameWalk("menu-steps") {}
  // Requires the object to be active together with its parents, not merely present.
  bool shown(const std::string& path) {
    engine::GameObject* o = world().find(path);
    return o != nullptr && o->activeInHierarchy();
  }
};

TEST_F(MenuSteps, HomeTipsStepRoundWithTheirArrows) {
  ASSERT_TRUE(world().scenes().loadSceneNow("Home"));
  frames(5);
  EXPECT_TRUE(shown("UI/SafeArea/Tips/Tip0"));
  // There are three tips, so the third step wraps from Tip2 to Tip0; stepping back from there
  // wraps to Tip2.
  for (const char* expected :
       {"UI/SafeArea/Tips/Tip1", "UI/SafeArea/Tips/Tip2", "UI/SafeArea/Tips/Tip0"}) {
    ASSERT_TRUE(testsupport::tapUi(world(), "UI/SafeArea/Tips/Next"));
    frames(3);
    EXPECT_TRUE(shown(expected));
  }
  ASSERT_TRUE(testsupport::tapUi(world(), "UI/SafeArea/Tips/Previous"));
  frames(3);
  EXPECT_TRUE(shown("UI/SafeArea/Tips/Tip2")) << "and back round";
}

TEST_F(MenuSteps, TheResultCountsTheSongsPointsUp) {
  ASSERT_TRUE(world().scenes().loadSceneNow("Game"));
  // Nothing is pressed while the song runs through; the limit is 9000 frames, or 150 seconds at 60
  // frames each.
  ASSERT_TRUE(framesUntil(
      [&] {
        engine::GameObject* result = world().find("HUD/SafeArea/GameResult");
        return result != nullptr && result->activeInHierarchy();
      },
      60 * 150));
  // An empty text gives -1, which fails the comparison below, where stoi would throw.
  const auto points = [&] {
    std::string shown =
        world().find("HUD/SafeArea/GameResult/Box/Points")->getComponent<engine::Text>()->text;
    // stoi stops at the first character that isn't a digit, so "1,234" would read as 1 with its
    // comma left in.
    std::erase(shown, ',');
    return shown.empty() ? -1 : std::stoi(shown);
  };
  const int score = game::GameController::THIS->score;
  // Leaves room for a value between 0 and the total to be seen during the count.
  ASSERT_GT(score, 100);
  // After 20 frames the count must be under way but unfinished; after 100 in all it must have
  // reached the score.
  frames(20);
  EXPECT_GT(points(), 0);
  EXPECT_LT(points(), score) << "still counting";
  frames(80);
  EXPECT_EQ(points(), score);
}

}  // namespace
