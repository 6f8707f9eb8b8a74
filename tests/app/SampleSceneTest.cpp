#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/GameSetup.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/SpriteRenderer.h"
#include "src/audio/AudioManager2.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The sample scene, built headless through the game's start-up registrations.
class SampleScene : public ::testing::Test {
 protected:
  void SetUp() override {
    game::AudioManager2::ResetForTests();
    app::setUpGame(engine);
    ASSERT_TRUE(world().scenes().loadSceneNow("Sample"));
  }

  static engine::EngineOptions options() {
    const auto data = testsupport::processFolder("scratch", "sample", false);
    engine::EngineOptions o;  // headless: drawn offscreen, only when asked
    o.dataDir = data;
    return o;
  }

  engine::World& world() { return engine.world(); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.step(kFrame);
  }

  engine::LogCapture log;
  engine::Engine engine{options()};
};

TEST_F(SampleScene, TappingTheButtonPlaysConfirmMenuThroughTheSoundManager) {
  frames(2);
  game::AudioManager2* manager = game::AudioManager2::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->gameObject().name(), "AudioManager") << "the scene's own manager";
  EXPECT_TRUE(manager->audioSourcesSFX.empty());

  // The button sits 160 px above the bottom centre of the 540 x 960 screen (y down).
  engine::ScriptedInput::of(world()).tap(world().time().frameCount + 1, {270, 960 - 160});
  frames(3);
  EXPECT_EQ(log.count("Sample button clicked"), 1u);
  ASSERT_EQ(manager->audioSourcesSFX.size(), 1u) << "one effect played";
  engine::AudioSource& source = *manager->audioSourcesSFX.front();
  EXPECT_FLOAT_EQ(source.volume, game::AudioManager2::sfxVolume());
  EXPECT_EQ(log.count("Not found"), 0u);

  // confirmMenu is the only effect of its length, so how long the source plays names it.
  auto confirm = engine.services().resources->load<engine::AudioClip>("Audio/confirmMenu");
  ASSERT_NE(confirm, nullptr);
  double heard = 3 * kFrame;
  while (source.isPlaying() && heard < 3.0) {
    frames(1);
    heard += kFrame;
  }
  EXPECT_NEAR(heard, confirm->length(), 0.1);
}

TEST_F(SampleScene, TheNoteSpriteStepsThroughItsFrames) {
  engine::GameObject* note = world().find("Note");
  ASSERT_NE(note, nullptr);
  auto* renderer = note->getComponent<engine::SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  std::set<const engine::Sprite*> seen;
  for (int i = 0; i < 30; ++i) {  // half a second: one round of the loop
    frames(1);
    ASSERT_NE(renderer->sprite, nullptr) << "frame " << i;
    seen.insert(renderer->sprite.get());
  }
  EXPECT_EQ(seen.size(), 4u) << "all four frames shown";
  EXPECT_FALSE(log.contains("missing sprite"));
}

}  // namespace
