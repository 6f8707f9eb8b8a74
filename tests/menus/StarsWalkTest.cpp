/*
 * Plays a whole song from the song list to its result screen and compares the best stars in
 * storage and on the song's row before and after. Each case sets the earlier best and how many
 * notes the player leaves out, and the stars expected afterwards are the larger of the old best
 * and the new result. The list scene is loaded twice, since the row is read once before the run
 * and once after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/gameplay/session/GameController.h"
#include "src/menus/SongUI.h"
#include "tests/menus/MenuChecks.h"
#include "tests/support/GameWalk.h"

namespace {

struct StarsCase {
  const char* name;
  int storedBefore;  // the song's best stars before this run
  int missEvery;     // the player leaves every n-th note (0: none)
  int stars;         // stored and shown after the run
};

// A song played from the song list to its result: the result's stars are kept when they beat
// the best so far, and the song's row shows them.
class StarsWalk : public testsupport::GameWalk, public ::testing::WithParamInterface<StarsCase> {
 protected:
  StarsWalk() : GameWalk("stars-walk") {}

  game::SongUI* row(const std::string& id) { return testsupport::shownSongRow(world(), id); }
  static int marksShown(const game::SongUI& ui) {
    int shown = 0;
    // An empty entry in Stars adds 0, the same as a mark that is switched off.
    for (const auto& mark : ui.Stars) shown += mark && mark->activeSelf();
    return shown;
  }
};

TEST_P(StarsWalk, AFinishedSongsBestStarsShowOnItsRow) {
  const StarsCase& c = GetParam();
  const std::string id = "nang-som";
  game::GameStatic::setSongStatus(id, 1);
  // With 0 nothing is saved, so those cases start from a song that has no stored best.
  if (c.storedBefore > 0) game::GameStatic::saveHighScoreStar(id, c.storedBefore);
  ASSERT_TRUE(world().scenes().loadSceneNow("LevelSelect"));
  frames(40);
  game::SongUI* before = row(id);
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(marksShown(*before), c.storedBefore);
  ASSERT_TRUE(testsupport::tapUi(world(), *before->playButton));

  // Set before the Game scene is reached, so that the first notes already follow the pattern.
  player.missEvery = c.missEvery;
  ASSERT_TRUE(reach("Game", 600));
  ASSERT_TRUE(framesUntil(
      [] {
        engine::GameObject* result = engine::World::current()->find("HUD/SafeArea/GameResult");
        // The result object may exist while hidden, so finding it is not enough; its parents have
        // to be active too.
        return result != nullptr && result->activeInHierarchy();
      },
      60 * 150))
      << "the song reaches its result";
  ASSERT_NE(game::GameController::THIS->gameState, game::GameState::GAME_OVER);
  // Leaving every eighth note gives 7/8, or 87.5 percent, if all notes weigh the same and the rest
  // are hit in full. This guard tells a wrong accuracy apart from a wrong star count.
  if (c.missEvery > 0) {
    const float accuracy = game::GameController::THIS->GetAccuracy();
    ASSERT_GE(accuracy, 80.0f);
    ASSERT_LT(accuracy, 95.0f) << "the misses put the run between two and three stars";
  }
  EXPECT_EQ(game::GameStatic::getHighScoreStar(id), c.stars);

  ASSERT_TRUE(world().scenes().loadSceneNow("LevelSelect"));
  frames(40);
  // Looked up again because `before` belongs to the earlier load of the scene.
  game::SongUI* after = row(id);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(marksShown(*after), c.stars) << "the row shows the best stars";
}

INSTANTIATE_TEST_SUITE_P(Cases, StarsWalk,
                         ::testing::Values(StarsCase{"AClearRunEarnsThree", 0, 0, 3},
                                           StarsCase{"SomeMissesEarnTwo", 0, 8, 2},
                                           StarsCase{"AWorseRunKeepsTheBest", 3, 8, 3},
                                           StarsCase{"ABetterRunReplacesTheBest", 1, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
