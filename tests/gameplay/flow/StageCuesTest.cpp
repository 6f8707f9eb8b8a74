// A festival stage's lantern cue in play: the swinging lantern meets the moon's collider, which
// fires the logic trigger (the speakers flash) and the clip trigger (the moon glows).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animation.h"
#include "src/gameplay/session/GameController.h"
#include "src/song/trigger/LogicTrigger.h"
#include "tests/gameplay/flow/FlowTestWorld.h"

namespace game {
namespace {

using testing::PlayScene;

TEST(StageCues, TheLanternPassingTheMoonFlashesTheSpeakersAndMakesTheMoonGlow) {
  PlayScene play({"--mode", "event", "--event", "LeHoiTrang", "--song", "den-long"});
  GameController& c = play.c();
  ASSERT_TRUE(play.until([&] { return c.isStageLoaded; }, 5));
  ASSERT_TRUE(c.mapData);
  engine::Transform* cue = c.mapData->transform().find("CueMoon");
  ASSERT_NE(cue, nullptr) << "the festival stage carries its cue";
  engine::GameObject* moon = &cue->gameObject();
  int flashes = 0;
  moon->getComponent<LogicTrigger>()->onTrigger.add([&] { ++flashes; });
  auto* glow = moon->getComponent<engine::Animation>();
  ASSERT_NE(glow, nullptr);
  EXPECT_FALSE(glow->isPlaying());

  float biggest = 0;
  ASSERT_FALSE(play.until(
      [&] {
        biggest = std::max(biggest, moon->transform().localScale.x);
        return false;
      },
      12, true));
  EXPECT_GE(flashes, 2) << "the lantern swings past the moon again and again";
  EXPECT_GT(biggest, 1.2f) << "the moon's glow clip played";
}

}  // namespace
}  // namespace game
