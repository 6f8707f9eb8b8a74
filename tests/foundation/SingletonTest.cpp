/*
 * Checks the two singleton bases and the coroutine helpers against a World with two registered
 * scenes. Instance() finds or creates the object, and its static state outlives a World, so the
 * fixture resets it around each test. Scene loads, destruction and waiting routines are carried
 * forward by world.step().
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/foundation/RoutineRunner.h"
#include "src/foundation/Singleton.h"

using namespace engine;
using namespace game;

namespace {

struct Service : Singleton<Service> {};
struct Light : SingletonComponent<Light> {};

// The resets run before and after each test: an instance kept from an earlier World, or the mark
// that it was destroyed, would change what the next Instance() answers.
class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Service::ResetForTests();
    Light::ResetForTests();
    world.scenes().registerScene("A", "a.json");
    world.scenes().registerScene("B", "b.json");
    // The builder reports success without creating anything, so both scenes start empty.
    world.scenes().setBuilder([](World&, const std::string&, const std::string&) { return true; });
    world.scenes().loadSceneNow("A");
  }
  void TearDown() override {
    Service::ResetForTests();
    Light::ResetForTests();
  }
  World world;
};

}  // namespace

TEST_F(SingletonTest, FirstUseCreatesOnePersistentInstanceAndLaterCallsAreQuiet) {
  LogCapture log;
  Service* first = Service::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "(singleton) Service");
  world.scenes().loadScene("B");
  world.step(0.016);
  // Drops what creation and the scene load logged; only the second Instance() call is judged.
  log.clear();
  EXPECT_EQ(Service::Instance(), first) << "kept across a scene load";
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SingletonTest, AfterDestructionTheGetterAnswersNoneWithAWarningEveryTime) {
  Service* s = Service::Instance();
  world.destroy(&s->gameObject());
  world.step(0.016);
  LogCapture log;
  EXPECT_EQ(Service::Instance(), nullptr);
  EXPECT_EQ(Service::Instance(), nullptr);
  EXPECT_EQ(log.count("already destroyed on application quit"), 2u);
}

TEST_F(SingletonTest, TwoInstancesInTheSceneLogTheErrorAndAnswerTheFirst) {
  auto* a = world.createObject("one")->addComponent<Service>();
  world.createObject("two")->addComponent<Service>();
  Service::ResetForTests();  // creation set the instance; make the getter search
  LogCapture log;
  EXPECT_EQ(Service::Instance(), a);
  EXPECT_TRUE(log.contains("there should never be more than 1 singleton"));
}

TEST_F(SingletonTest, SecondLightSingletonRemovesOnlyItsComponent) {
  Light* first = Light::Instance();
  GameObject* other = world.createObject("Later");
  // The Ref shows the component's removal, while the object it sat on must stay.
  Ref<Light> second = other->addComponent<Light>();
  world.step(0.016);
  EXPECT_FALSE(second);
  EXPECT_FALSE(other->isDestroyed());
  EXPECT_EQ(Light::Instance(), first);
}

TEST_F(SingletonTest, RunRoutineObjectLivesAsLongAsTheRoutineAcrossSceneChanges) {
  // The lambda object dies at the end of this statement while its coroutine goes on. That works
  // because it captures nothing; a capture would be left dangling.
  RoutineRunner::RunRoutine([]() -> Routine { co_await WaitForSeconds{2.0f}; }());
  ASSERT_NE(world.find("Coroutiner"), nullptr);
  world.scenes().loadScene("B");
  for (int i = 0; i < 60; ++i) world.step(1.0 / 60);
  EXPECT_NE(world.find("Coroutiner"), nullptr) << "one second in, across a load";
  // 60 + 70 steps make about 2.17 s, just past the 2 s wait.
  for (int i = 0; i < 70; ++i) world.step(1.0 / 60);
  EXPECT_EQ(world.find("Coroutiner"), nullptr);
}

TEST_F(SingletonTest, DelayedCallWaitsScaledTime) {
  int calls = 0;
  CoroutineFunction::PlayAfterTime(0.5f, [&] { ++calls; });
  // 20 steps of 0.02 s reach 0.4 s, short of the 0.5 s delay; ten more reach 0.6 s.
  for (int i = 0; i < 20; ++i) world.step(0.02);
  EXPECT_EQ(calls, 0);
  for (int i = 0; i < 10; ++i) world.step(0.02);
  EXPECT_EQ(calls, 1);
  CoroutineFunction::ResetForTests();
}
