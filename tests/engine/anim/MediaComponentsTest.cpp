/*
 * Tests the simpler playback parts: single-clip animation, particle systems and loading
 * controllers through Resources. Objects are configured while inactive and then activated, because
 * activation is what starts playback, and the world is stepped by fixed amounts so that event and
 * particle counts can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationRegistration.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace {

TEST(LegacyAnimation, PlaysDefaultClipOnEnableAndStopsAtTheEnd) {
  engine::LogCapture log;
  auto clip = engine::parseAnimationClip(
      R"({ "length": 0.5, "events": [ { "time": 0.2, "function": "Flash", "float": 0.5 } ] })",
      "flash", {});
  ASSERT_NE(clip, nullptr);
  engine::World world;
  auto* object = world.createObject("Lamp");
  // Kept inactive until the clip is assigned; otherwise the component would be enabled with
  // nothing to play.
  object->setActive(false);
  auto* recorder = object->addComponent<animtest::Recorder>();
  auto* animation = object->addComponent<engine::Animation>();
  animation->clip = clip;
  object->setActive(true);
  EXPECT_TRUE(animation->isPlaying());
  // Six steps make 0.6 s, past the 0.5 s clip, so playback has ended and the event at 0.2 s has
  // fired once.
  for (int i = 0; i < 6; ++i) world.step(0.1);
  EXPECT_FALSE(animation->isPlaying());
  ASSERT_EQ(recorder->count("Flash"), 1u);
  EXPECT_FLOAT_EQ(recorder->calls[0].arg.floatValue, 0.5f);

  EXPECT_TRUE(animation->play());  // a replay fires the event again
  for (int i = 0; i < 3; ++i) world.step(0.1);
  EXPECT_EQ(recorder->count("Flash"), 2u);

  animation->clip.reset();
  EXPECT_FALSE(animation->play());
  EXPECT_TRUE(log.contains("Animation on 'Lamp' has no clip to play"));
}

class ParticlesTest : public ::testing::Test {
 protected:
  // Sets every value before activation, since a burst is emitted at that moment. Emission lasts
  // 0.5 s per run unless the system loops.
  engine::ParticleSystem* make(bool looping, float rate, int burst, float lifetime) {
    auto* object = world.createObject("Sparks");
    object->setActive(false);
    auto* p = object->addComponent<engine::ParticleSystem>();
    p->looping = looping;
    p->duration = 0.5f;
    p->rateOverTime = rate;
    p->burstCount = burst;
    p->startLifetime = lifetime;
    object->setActive(true);  // play on awake
    return p;
  }
  engine::World world;
};

TEST_F(ParticlesTest, BurstExpiresAfterItsLifetime) {
  auto* p = make(false, 0, 12, 1.0f);
  // No step has run yet: the burst came out during activation.
  EXPECT_EQ(p->particleCount(), 12u);
  // At 0.9 s the particles are still within their 1 s lifetime; the two further steps reach 1.1 s
  // and expire them.
  for (int i = 0; i < 9; ++i) world.step(0.1);
  EXPECT_EQ(p->particleCount(), 12u);
  EXPECT_TRUE(p->isPlaying());
  for (int i = 0; i < 2; ++i) world.step(0.1);
  EXPECT_EQ(p->particleCount(), 0u);
  EXPECT_FALSE(p->isPlaying());  // one-shot, emission over and nothing left
}

TEST_F(ParticlesTest, RateEmitsOverTimeUpToTheCapAndStopKeepsLiveOnes) {
  auto* p = make(true, 20, 0, 10.0f);
  // 20 per second over 4 * 0.25 s gives 20. The next second would bring 40, but the lowered cap
  // holds it at 25, and with a 10 s lifetime none expire in between.
  for (int i = 0; i < 4; ++i) world.step(0.25);
  EXPECT_EQ(p->particleCount(), 20u);
  p->maxParticles = 25;
  for (int i = 0; i < 4; ++i) world.step(0.25);
  EXPECT_EQ(p->particleCount(), 25u);
  p->stop();
  world.step(0.25);
  EXPECT_EQ(p->particleCount(), 25u);
  // A stopped system counts as not playing even while particles remain; isAlive() turns false once
  // they are cleared.
  EXPECT_FALSE(p->isPlaying());
  p->clear();
  EXPECT_FALSE(p->isAlive());
}

TEST_F(ParticlesTest, NonLoopingEmitsOnlyForItsDuration) {
  auto* p = make(false, 10, 0, 10.0f);
  for (int i = 0; i < 10; ++i) world.step(0.1);  // 1 s, but emission lasts 0.5 s
  // 10 per second * 0.5 s = 5, all still alive thanks to the 10 s lifetime.
  EXPECT_EQ(p->particleCount(), 5u);
}

TEST_F(ParticlesTest, ParticlesMoveWithSpeedAndGravityAndCarryStartValues) {
  auto* object = world.createObject("Fountain");
  object->transform().localPosition = {1, 2, 0};
  object->setActive(false);
  auto* p = object->addComponent<engine::ParticleSystem>();
  // With no spread the particle goes straight up, so x stays at 1 and y can be calculated.
  p->spreadAngle = 0;
  p->startSpeed = 2;
  p->gravity = 4;
  p->rateOverTime = 0;
  p->burstCount = 1;
  p->startColor = engine::Color(1, 0, 0, 1);
  p->startSize = 0.3f;
  object->setActive(true);
  // Velocity changes before position. The first step gives 2 - 4 * 0.25 = 1 and y = 2 + 1 * 0.25 =
  // 2.25; the second brings velocity to 0 and y stays. Moving first would end at 2.75 instead.
  world.step(0.25);
  world.step(0.25);
  ASSERT_EQ(p->particleCount(), 1u);
  const auto& particle = p->particles()[0];
  EXPECT_NEAR(particle.position.x, 1.0f, 1e-4f);
  EXPECT_NEAR(particle.position.y, 2.25f, 1e-4f);  // up 1 * 0.25, then at rest
  EXPECT_NEAR(particle.velocity.y, 0.0f, 1e-4f);
  EXPECT_EQ(particle.color, engine::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(particle.size, 0.3f);
}

TEST(AnimationResources, ControllersLoadByPathAndBrokenFilesAreEmpty) {
  const auto root = std::filesystem::path(RHYTHM_TEST_BINARY_DIR) / "anim-resources";
  // Clears what an earlier run left in this fixed folder.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "anim");
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // loaded.
  std::ofstream(root / "anim" / "Good.json")
      << R"({ "parameters": [ { "name": "Idle", "type": "trigger" } ],
              "states": [ { "name": "Idle" } ] })";
  std::ofstream(root / "anim" / "Broken.json") << R"({ "states": [ )";

  engine::LogCapture log;
  engine::Resources resources(root);
  // Has to come before the first load, as it is what lets Resources handle controllers. Paths are
  // then given without the .json ending.
  engine::registerAnimationResources(resources);
  auto good = resources.load<engine::AnimatorController>("anim/Good");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->findParameter("Idle"), 0);
  EXPECT_EQ(resources.load<engine::AnimatorController>("anim/Broken"), nullptr);
  EXPECT_TRUE(log.contains("Animator controller 'anim/Broken' is not a JSON object"));
}

}  // namespace
