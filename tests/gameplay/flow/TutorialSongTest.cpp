// The first story song played headless from the command line, as a new player meets it: every
// tutorial prompt comes up and is answered with scripted touches on the screen.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/SpriteRenderer.h"
#include "src/data/GameConfig.h"
#include "src/gameplay/tutorial/TutorialController.h"
#include "tests/gameplay/flow/FlowTestWorld.h"

namespace game {
namespace {

using testing::active;
using testing::PlayScene;

engine::GameObject* liveMarker(engine::World& world, const std::string& name) {
  std::vector<engine::SpriteRenderer*> renderers;
  world.findObjectsOfType(renderers);
  for (auto* r : renderers)
    if (r->gameObject().name() == name && !r->gameObject().isDestroyed()) return &r->gameObject();
  return nullptr;
}

TEST(TutorialSong, EveryPromptComesUpAndIsAnsweredByTouch) {
  PlayScene play({"--scene", "Game"});
  GameController& c = play.c();
  ASSERT_TRUE(play.until([&] { return c.isStageLoaded; }, 5));
  auto* tutorial = c.getComponent<TutorialController>();
  ASSERT_NE(tutorial, nullptr) << "the first story song teaches";
  ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 40)) << "the stage dialogue is tapped away";
  EXPECT_EQ(GameConfig::isShowOpNoteInTutorial, 0);

  // The player lets the first note pass: the song holds with a hand over it.
  ASSERT_TRUE(play.until([&] { return c.gameState == GameState::PAUSE_TUTORIAL; }, 20));
  engine::GameObject* hand = liveMarker(play.world(), "TutorialHand");
  ASSERT_NE(hand, nullptr);
  play.seconds(0.5);
  EXPECT_EQ(c.gameState, GameState::PAUSE_TUTORIAL) << "the song waits for the player";
  const engine::Vector3 at = hand->transform().position();
  engine::ScriptedInput::of(play.world())
      .tap(play.world().time().frameCount + 1, c.mainCamera->worldToScreenPoint({at.x, at.y}), 1,
           1);
  play.frame();
  play.frame();
  EXPECT_EQ(c.gameState, GameState::PLAYING) << "tapping the note under the hand goes on";
  EXPECT_EQ(liveMarker(play.world(), "TutorialHand"), nullptr);
  EXPECT_EQ(GameConfig::isShowOpNoteInTutorial, 1);

  // From here the player taps notes on time; the prompts' dialogues are tapped away.
  ASSERT_TRUE(play.until([&] { return tutorial->isOpponentHintShown; }, 60, true));
  ASSERT_TRUE(play.until([&] { return tutorial->isLongNoteHintShown; }, 60, true));
  ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 10, true));

  // A tap on an empty lane: the wrong-tap prompt, once.
  const float line = c.TapLineY();
  bool empty = false;
  for (int lane = 0; lane < 4 && !empty; ++lane) {
    const float x = c.defaulBoxPos[static_cast<size_t>(lane)]->position().x;
    if (c.GetLanePress(x) != lane) continue;
    empty = true;
    for (ObjectPool* pool : {&c.boxSquarePool, &c.boxSquareLongPool})
      for (const auto& ref : pool->usedObjects()) {
        const BoxBase* box =
            ref && ref->activeInHierarchy() ? ref->getComponent<BoxBase>() : nullptr;
        if (box != nullptr && box->lane == lane && box->WorldY() - line < 4) empty = false;
      }
    if (!empty) continue;
    engine::ScriptedInput::of(play.world())
        .tap(play.world().time().frameCount + 1, c.mainCamera->worldToScreenPoint({x, line}), 2, 1);
  }
  ASSERT_TRUE(empty);
  ASSERT_TRUE(play.until([&] { return tutorial->isWrongTapHintShown; }, 2));
  EXPECT_TRUE(liveMarker(play.world(), "TutorialWarning") != nullptr ||
              c.gameState == GameState::PLAYING);

  ASSERT_TRUE(play.until([&] { return active(c.gameUI->gGameResult); }, 120, true))
      << "the song ends on the result screen";
  EXPECT_EQ(liveMarker(play.world(), "TutorialHand"), nullptr);
  EXPECT_EQ(liveMarker(play.world(), "TutorialWarning"), nullptr);
}

}  // namespace
}  // namespace game
