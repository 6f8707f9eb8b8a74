/*
 * Switches on a game over screen in a small HUD world and checks whether its default pictures stay
 * visible. They are hidden only if the stage has its own game over animation and the hub knows the
 * running session.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "src/gameplay/hud/GameOverController.h"
#include "tests/gameplay/hud/HudTestWorld.h"

namespace game {
namespace {

struct VisualsCase {
  bool stageHasGameOverAnimation;
  bool sessionOnHub;
  bool defaultVisualsShown;
};
void PrintTo(const VisualsCase& c, std::ostream* os) {
  *os << c.stageHasGameOverAnimation << c.sessionOnHub;
}

class GameOverVisuals : public ::testing::TestWithParam<VisualsCase> {};

TEST_P(GameOverVisuals, GiveWayOnlyToTheStagesOwnAnimation) {
  const VisualsCase& c = GetParam();
  hudtest::HudWorld w;
  auto* stage = w.object("Stage")->addComponent<MapData>();
  if (c.stageHasGameOverAnimation)
    stage->animCustomGameOver =
        w.object("StageGameOver", &stage->gameObject(), false)->addComponent<engine::Animator>();
  w.controller->mapData = stage;
  // Without the session the screen cannot reach the stage, so the defaults stay even though the
  // stage has an animation.
  if (!c.sessionOnHub) w.hub->gameController = nullptr;

  engine::GameObject* screenObject = w.object("GameOver", nullptr, false);
  auto* screen = screenObject->addComponent<GameOverController>();
  engine::GameObject* skull = w.object("Skull", screenObject);
  engine::GameObject* caption = w.object("Caption", screenObject);
  // The null entry checks that a gap in the list is tolerated.
  screen->listGameOverObject = {skull, caption, nullptr};

  // The list is filled while the screen is inactive, because the choice is made on activation.
  screenObject->setActive(true);
  EXPECT_EQ(skull->activeSelf(), c.defaultVisualsShown);
  EXPECT_EQ(caption->activeSelf(), c.defaultVisualsShown);
}

INSTANTIATE_TEST_SUITE_P(Stages, GameOverVisuals,
                         ::testing::Values(VisualsCase{true, true, false},
                                           VisualsCase{false, true, true},
                                           VisualsCase{true, false, true}));

}  // namespace
}  // namespace game
