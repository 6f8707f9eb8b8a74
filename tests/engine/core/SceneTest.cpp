/*
 * Drives scene loading through a World whose scene names share one builder, which makes an object
 * named after the scene and counts its own calls. Immediate loads finish before they return, while
 * the others need world steps. Each test then compares object references, the active scene name,
 * load handles and counters before and after a step to see when the switch took place and what
 * outlived it.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {

struct Marker : Component {
  // The builder fills this in only after addComponent returns, so awake() must be held back until
  // the build is over.
  int* awakes;
  void awake() override { ++*awakes; }
};

// Builds a scene of one object named after the scene.
void useTestBuilder(World& world, int* awakes, int* builds) {
  world.scenes().registerScene("One", "one.json");
  world.scenes().registerScene("Two", "two.json");
  world.scenes().setBuilder(
      [awakes, builds](World& w, const std::string& name, const std::string&) {
        ++*builds;
        // Taken afresh on each build, because the counter may already be above zero from an
        // earlier scene.
        int before = *awakes;
        auto* m = w.createObject(name)->addComponent<Marker>();
        m->awakes = awakes;
        EXPECT_EQ(*awakes, before) << "awake waits for the build to end";
        return true;
      });
}

constexpr double kFrame = 1.0 / 60;

}  // namespace

TEST(Scenes, SyncLoadSwitchesAtEndOfFrameAndKeepsPersistentObjects) {
  World world;
  int awakes = 0, builds = 0;
  useTestBuilder(world, &awakes, &builds);
  ASSERT_TRUE(world.scenes().loadSceneNow("One"));
  // The deferred awake has run by the time loadSceneNow returns, with no step in between.
  EXPECT_EQ(awakes, 1);
  Ref<GameObject> keeper = world.createObject("Keeper");
  world.dontDestroyOnLoad(keeper.get());
  Ref<GameObject> one = world.find("One");
  awakes = 0;
  world.scenes().loadScene("Two");
  // The reference still holds, so loadScene has only queued the switch; the step below carries it
  // out.
  EXPECT_TRUE(one);
  world.step(kFrame);
  EXPECT_FALSE(one);
  EXPECT_TRUE(keeper);
  EXPECT_NE(world.find("Two"), nullptr);
  EXPECT_EQ(world.scenes().activeSceneName(), "Two");
}

TEST(Scenes, AsyncLoadReportsProgressAndHoldsActivation) {
  World world;
  int awakes = 0, builds = 0;
  useTestBuilder(world, &awakes, &builds);
  world.scenes().loadSceneNow("One");
  awakes = 0;
  auto op = world.scenes().loadSceneAsync("Two");
  op->allowSceneActivation = false;
  float last = op->progress();
  for (int i = 0; i < 10; ++i) {
    world.step(kFrame);
    EXPECT_GE(op->progress(), last);
    last = op->progress();
  }
  // 0.9 is as far as progress gets while activation is held, and ten frames do not push it
  // further.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(world.scenes().activeSceneName(), "One");
  op->allowSceneActivation = true;
  world.step(kFrame);
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->dropped());
  EXPECT_EQ(world.scenes().activeSceneName(), "Two");
}

TEST(Scenes, HeldLoadIsDroppedWhenAnotherReplacesItAndUnknownSceneIsRefused) {
  World world;
  int awakes = 0, builds = 0;
  useTestBuilder(world, &awakes, &builds);
  world.scenes().loadSceneNow("One");
  auto held = world.scenes().loadSceneAsync("Two");
  held->allowSceneActivation = false;
  for (int i = 0; i < 5; ++i) world.step(kFrame);
  auto next = world.scenes().loadSceneAsync("One");
  EXPECT_TRUE(held->isDone());
  EXPECT_TRUE(held->dropped());
  for (int i = 0; i < 5; ++i) world.step(kFrame);
  EXPECT_TRUE(next->isDone());
  // One was built twice, at the start and as the replacement. The dropped load of Two never
  // reached the builder, or this would be 3.
  EXPECT_EQ(builds, 2);
  auto bad = world.scenes().loadSceneAsync("Nowhere");
  EXPECT_TRUE(bad->dropped());
}

TEST(Scenes, RoutinesOfTheOldSceneDieWithIt) {
  World world;
  int awakes = 0, builds = 0;
  useTestBuilder(world, &awakes, &builds);
  world.scenes().loadSceneNow("One");
  auto* host = world.find("One")->getComponent<Marker>();
  int ticks = 0;
  // The counter goes in as a parameter, not a capture: a coroutine copies its parameters into its
  // own frame, while captures would die with this temporary lambda at the end of the statement.
  host->startRoutine([](int* t) -> Routine {
    for (;;) {
      ++*t;
      co_await WaitNextFrame{};
    }
  }(&ticks));
  world.scenes().loadScene("Two");
  world.step(kFrame);
  int after = ticks;
  world.step(kFrame);
  EXPECT_EQ(ticks, after);
  EXPECT_EQ(world.runningRoutineCount(), 0u);
}
