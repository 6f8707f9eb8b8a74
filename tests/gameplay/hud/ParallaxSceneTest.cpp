/*
 * Checks the parallax layer in the real play scene, loaded through a full engine, and alone in an
 * empty world. The first test shifts the background, lets the focus tweens pull it back and
 * compares the layer with the background on every frame.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "app/GameSetup.h"
#include "engine/runtime/Engine.h"
#include "src/audio/AudioManager2.h"
#include "src/gameplay/session/GameController.h"
#include "src/gameplay/stage/ParallaxBackground.h"
#include "tests/support/ScratchFolder.h"

namespace game {
namespace {

engine::EngineOptions sceneOptions() {
  engine::EngineOptions o;
  o.dataDir = testsupport::processFolder("scratch", "parallax-scene", false);
  return o;
}

TEST(ParallaxScene, TheLayerOfThePlaySceneFollowsTheBackgroundByItsMultiplier) {
  // Comes before the engine is built because the audio manager is reached through a static
  // instance, which can outlast an earlier test.
  AudioManager2::ResetForTests();
  engine::Engine engine(sceneOptions());
  app::setUpGame(engine);
  ASSERT_TRUE(engine.world().scenes().loadSceneNow("Game"));
  auto frame = [&] {
    engine.step(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  for (int i = 0; i < 30; ++i) frame();
  auto* layer = engine.world().findObjectOfType<ParallaxBackground>();
  ASSERT_NE(layer, nullptr) << "the play scene has a parallax layer";
  GameController* controller = GameController::THIS.get();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(controller->background);
  EXPECT_EQ(layer->backgroundTransform.get(), &controller->background->transform());
  const float multiplier = layer->parallaxEffectMultiplier;
  // A multiplier of 0 would let a layer that never moves satisfy every comparison below.
  ASSERT_GT(multiplier, 0);

  engine::Transform& background = controller->background->transform();
  const engine::Vector3 layerStart = layer->transform().position();
  const engine::Vector3 backgroundStart = background.position();
  background.translate({2, -0.5f, 0});
  controller->FocusCharacter(nullptr);  // and the session's own tweened move back to x 0
  bool backgroundMoved = false;
  for (int i = 0; i < 90; ++i) {
    // The layer reads the background after the updates; the focus tweens move it later in
    // the frame, so the layer has caught up with the background's place before this frame.
    const engine::Vector3 seen = background.position();
    frame();
    // The expected place is computed from the two starting points rather than from the previous
    // frame, so small errors can't add up unnoticed.
    const engine::Vector3 want = layerStart + (seen - backgroundStart) * multiplier;
    const engine::Vector3 at = layer->transform().position();
    ASSERT_NEAR(at.x, want.x, 1e-3f) << "frame " << i;
    ASSERT_NEAR(at.y, want.y, 1e-3f) << "frame " << i;
    // The 2 is the shift made by hand above, so this turns true only when the tween has moved the
    // background more than 0.1 from its shifted place.
    backgroundMoved = backgroundMoved || std::fabs(seen.x - backgroundStart.x - 2) > 0.1f;
  }
  EXPECT_TRUE(backgroundMoved) << "the focus tween was followed too";
}

TEST(ParallaxScene, OutsideThePlaySceneTheLayerStaysPut) {
  engine::World world;
  engine::GameObject* object = world.createObject("Layer");
  object->transform().localPosition = {1, 2, 0};
  // A multiplier other than 0 makes the stillness meaningful: the layer stays because there is no
  // play session to supply a background.
  object->addComponent<ParallaxBackground>()->parallaxEffectMultiplier = 0.5f;
  for (int i = 0; i < 10; ++i) world.step(1.0 / 60);
  EXPECT_EQ(object->transform().position(), (engine::Vector3{1, 2, 0}));
}

}  // namespace
}  // namespace game
