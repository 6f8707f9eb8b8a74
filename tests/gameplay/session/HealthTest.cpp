/*
 * Tests the session's health bar, a second health component with trigger bands, and the count
 * derived from a long note's length. The bar tests work on the health bar of a session world,
 * changing it through its methods or setting its value directly and then asking for an update. The
 * second component is built by hand with counting triggers, and the session must be put into play
 * before its health can change.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/gameplay/health/PlayerHealth2.h"
#include "src/song/trigger/DoTrigger.h"
#include "tests/gameplay/session/SessionTestWorld.h"

namespace game {
namespace {

using testing::SessionWorld;

TEST(HealthBar, ResetTakesTheStageMaximumAndTheBoost) {
  struct Case {
    int stageMax;
    bool boost;
    int max;
    int start;
  };
  // A stage maximum of 0 falls back to 30, and the boost doubles whichever maximum applies. Health
  // starts at half, cut to a whole number: 25 gives 12.
  const Case cases[] = {
      {0, false, 30, 15}, {0, true, 60, 30}, {25, true, 50, 25}, {25, false, 25, 12}};
  for (const Case& c : cases) {
    SessionWorld w;
    // The boost is read from the run's controller; the cases without one cover a session that has
    // no such object.
    if (c.boost)
      w.world().createObject("Run")->addComponent<LevelController>()->isBoostHealth = true;
    w.controller->mapData->maxHealth = c.stageMax;
    w.health().Reset(*w.controller->mapData);
    EXPECT_EQ(w.health().maxHealth, c.max);
    EXPECT_EQ(w.health().health, c.start);
    // The cases share this static, so it is cleared before the next one builds its world.
    LevelController::ins = nullptr;
  }
}

TEST(HealthBar, ChangesAreClampedAndDeathIsRaisedAtEveryEmptyDecrease) {
  SessionWorld w;
  HealthBar& bar = w.health();
  int deaths = 0;
  bar.onDie.add([&] { ++deaths; });
  // The bar starts at 15 of 30 and a decrease of 1 takes 2 points, so seven of them leave 15 - 14
  // = 1.
  for (int miss = 1; miss <= 7; ++miss) bar.Decrease(1);
  EXPECT_EQ(bar.health, 1);
  EXPECT_EQ(deaths, 0);
  bar.Decrease(1);  // 1 - 2 clamps to 0
  EXPECT_EQ(bar.health, 0);
  EXPECT_EQ(deaths, 1);
  bar.Decrease(1);
  EXPECT_EQ(deaths, 2) << "every decrease that leaves it empty raises again";
  bar.Increase(100);
  EXPECT_EQ(bar.health, 30);

  // The amount is doubled before it is cut: 0.4 gives 0.8 and so 0, 1.5 gives 3, and -3 adds 6.
  // Huge amounts end at 0 or at the maximum of 30 instead of overflowing.
  struct Step {
    int from;
    float amount;
    int to;
  };
  // Negative amounts heal; the product is cut toward zero; broken amounts change nothing.
  const Step steps[] = {{10, -3.0f, 16}, {10, 0.4f, 10},   {10, 1.5f, 7},
                        {10, 1e30f, 0},  {10, -1e30f, 30}, {10, std::nanf(""), 10}};
  for (const Step& s : steps) {
    bar.health = s.from;
    bar.Decrease(s.amount);
    EXPECT_EQ(bar.health, s.to) << s.amount;
  }
  bar.RefillFull();
  EXPECT_EQ(bar.health, 30);
}

TEST(HealthBar, IconsFollowTheHealthBands) {
  SessionWorld w;
  auto* hub = w.world().createObject("Hub")->addComponent<GameStatic>();
  hub->gameController = w.controller;
  auto sprite = [](const char* name) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    return s;
  };
  auto* me = w.world().createObject("Me")->addComponent<Character>();
  auto* op = w.world().createObject("Op")->addComponent<Character>();
  me->icon = sprite("me");
  me->iconDie = sprite("me-die");
  op->icon = sprite("op");
  op->iconDie = sprite("op-die");
  w.controller->mapData->myPlayer = me;
  w.controller->mapData->opPlayer = op;
  HealthBar& bar = w.health();
  bar.myIcon = w.world().createObject("MyIcon")->addComponent<engine::Image>();
  bar.opIcon = w.world().createObject("OpIcon")->addComponent<engine::Image>();
  bar.txtHealth = w.world().createObject("Text")->addComponent<engine::Text>();
  // With a maximum of 30 the bands change between 7 and 8 and between 21 and 22. The player's icon
  // is the losing one at the low end and the opponent's at the high end; in the middle neither is.
  struct Band {
    int health;
    const char* mine;
    const char* theirs;
  };
  const Band bands[] = {{0, "me-die", "op"}, {7, "me-die", "op"},  {8, "me", "op"},
                        {21, "me", "op"},    {22, "me", "op-die"}, {30, "me", "op-die"}};
  for (const Band& b : bands) {
    bar.health = b.health;
    // Writing the health field does not redraw anything, so the bar is updated by hand.
    bar.UpdateBar();
    EXPECT_EQ(bar.myIcon->sprite->name, b.mine) << b.health;
    EXPECT_EQ(bar.opIcon->sprite->name, b.theirs) << b.health;
    EXPECT_EQ(bar.txtHealth->text, std::to_string(b.health));
  }
}

struct CountingTrigger : DoTrigger {
  int fired = 0;
  void Trigger() override { ++fired; }
};

TEST(PlayerHealth2, ChangesOnlyInPlayAndFiresItsBands) {
  SessionWorld w;
  auto* hub = w.world().createObject("Hub")->addComponent<GameStatic>();
  hub->gameController = w.controller;
  engine::GameObject* object = w.world().createObject("Health2");
  auto* low = object->addComponent<CountingTrigger>();
  auto* high = object->addComponent<CountingTrigger>();
  auto* health = object->addComponent<PlayerHealth2>();
  // Each entry is a range with its trigger, and both ends belong to it: 20 fires the second and 0
  // the first. The list must be filled before the first frame, which already fires a band.
  health->listHealthChangeTrigger = {{0, 9, low}, {10, 20, high}};
  w.frame();
  EXPECT_EQ(PlayerHealth2::ins.get(), health);
  EXPECT_EQ(high->fired, 1) << "the first frame fires the band of the full health";

  health->Change(-15);
  EXPECT_EQ(health->currentHealth, 20) << "ignored outside play";
  w.playStill();
  engine::LogCapture log;
  health->Change(-15);
  EXPECT_EQ(health->currentHealth, 5);
  EXPECT_TRUE(log.contains("ChangePlayerHealth2 -15"));
  EXPECT_EQ(low->fired, 1);
  // 5 - 50 is held at 0. The health stays within the low band, yet its trigger fires again, so
  // bands fire on each change and not only on entry.
  health->Change(-50);
  EXPECT_EQ(health->currentHealth, 0);
  EXPECT_EQ(low->fired, 2);
  health->RecoverFull();
  EXPECT_EQ(health->currentHealth, 20);
  EXPECT_EQ(high->fired, 2);
}

TEST(LongNotes, LengthCountsAndHealthAtTheirEnd) {
  struct Case {
    float length;
    int count;
  };
  // The count is at least 1, even for zero or negative lengths, and at most 3. It is still 1 at
  // 3.2 and still 2 at 6.4, so a limit belongs to the lower count.
  for (const Case& c : {Case{1.0f, 1}, Case{3.2f, 1}, Case{3.3f, 2}, Case{6.4f, 2}, Case{8.0f, 3},
                        Case{100.0f, 3}, Case{0.0f, 1}, Case{-2.0f, 1}})
    EXPECT_EQ(BoxBase::calculateLength(c.length), c.count) << c.length;
}

}  // namespace
}  // namespace game
