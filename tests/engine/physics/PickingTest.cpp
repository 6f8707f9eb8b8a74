/*
 * Tests which collider a point picks, how a press and release turn into pointer calls and named
 * messages, and who receives a message sent by name. The pointer tests pass one event object
 * through both pointerDown and pointerUp, because the pressed object is remembered in it. The
 * results are read from the log that the fixture's recorders share.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Strings = std::vector<std::string>;

TEST_F(PhysicsTest, PickPrefersNearestThenNewest) {
  // A smaller z is nearer, so Front at -1 covers Back at 1 when both lie under the point.
  auto* back = make<engine::BoxCollider2D>("Back", {0, 0, 1});
  auto* front = make<engine::BoxCollider2D>("Front", {0, 0, -1});
  auto* circle = make<engine::CircleCollider2D>("Circle", {3, 0, 0});
  EXPECT_EQ(physics.pick({0.2f, 0.2f}), front);
  EXPECT_EQ(physics.pick({3.4f, 0}), circle);
  // The point is about 0.57 from the centre, outside the circle, while the one above at 0.4 was
  // inside.
  EXPECT_EQ(physics.pick({3.4f, 0.4f}), nullptr);  // inside the box around it, not the circle
  EXPECT_EQ(physics.pick({9, 9}), nullptr);
  front->setEnabled(false);
  EXPECT_EQ(physics.pick({0.2f, 0.2f}), back);
  // Same z as Back, so the tie goes to the one made later. Front is still disabled and does not
  // compete.
  auto* later = make<engine::BoxCollider2D>("Later", {0, 0, 1});
  EXPECT_EQ(physics.pick({0.2f, 0.2f}), later);
  auto* scaled = make<engine::BoxCollider2D>("Scaled", {10, 0, 0});
  // Scale widens the collider too: 1.8 from the centre is 1.8 / 4 = 0.45 in the box's own units.
  scaled->transform().localScale = Vector3{4, 1, 1};
  EXPECT_EQ(physics.pick({11.8f, 0}), scaled);
}

TEST_F(PhysicsTest, PressAndReleaseOverTheSameColliderClicks) {
  make<engine::BoxCollider2D>("Box", {0, 0, 0});
  make<engine::BoxCollider>("Other", {5, 0, 0});
  engine::PointerEventData e;
  e.worldPosition = Vector3{0.1f, 0.1f, 0};
  physics.pointerDown(e);
  EXPECT_EQ(e.pointerPress.get(), world.find("Box"));
  physics.pointerUp(e);
  // Each pointer call is followed by its named message, and the click pair comes only after the
  // release pair.
  EXPECT_EQ(log, (Strings{"Box:down", "Box:OnMouseDown", "Box:up", "Box:OnMouseUp", "Box:click",
                          "Box:OnMouseUpAsButton"}));

  log.clear();
  physics.pointerDown(e);
  // The release still goes to Box, which took the press. Other hears nothing, and without a
  // release over the same collider there is no click.
  e.worldPosition = Vector3{5, 0, 0};  // released over another collider
  physics.pointerUp(e);
  EXPECT_EQ(log, (Strings{"Box:down", "Box:OnMouseDown", "Box:up", "Box:OnMouseUp"}));

  log.clear();
  e.worldPosition = Vector3{50, 0, 0};
  physics.pointerDown(e);
  physics.pointerUp(e);
  EXPECT_TRUE(log.empty());
  // A press over empty space leaves no pressed object, so the release has nobody to go to.
  EXPECT_FALSE(e.pointerPress);
}

TEST_F(PhysicsTest, ReleaseAfterThePressedObjectDiedIsHarmless) {
  make<engine::BoxCollider2D>("Box", {0, 0, 0});
  engine::PointerEventData e;
  // The default event position falls on Box at the origin, so this press does hit it.
  physics.pointerDown(e);
  world.destroyImmediate(world.find("Box"));
  // Drops the entries of the press, so that whatever is left afterwards can only come from the
  // release.
  log.clear();
  physics.pointerUp(e);
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTest, MessagesReachEnabledReceiversWithTheirArgument) {
  auto* letter = make<engine::BoxCollider2D>("Letter", {0, 0, 0});
  auto* game = world.createObject("Game");
  game->addComponent<Recorder>(&log);
  // A second receiver on the same object, disabled, so the sends below count 1 and not 2.
  auto* muted = game->addComponent<Recorder>(&log);
  muted->setEnabled(false);
  EXPECT_EQ(engine::sendMessage(*game, "OnLetterTapped", letter->getComponent<Recorder>()), 1);
  EXPECT_EQ(engine::sendMessage(*game, "ShowText", std::string("HAHA")), 1);
  EXPECT_EQ(log, (Strings{"Game:OnLetterTapped(Letter)", "Game:ShowText(HAHA)"}));

  engine::LogCapture capture;
  // The recorder refuses "Ignored", so the count is 0 even though a receiver exists;
  // RequireReceiver turns that into the log line checked below.
  EXPECT_EQ(engine::sendMessage(*game, "Ignored", {}, engine::SendMessageOptions::RequireReceiver),
            0);
  EXPECT_TRUE(capture.contains("SendMessage Ignored has no receiver on Game"));
  // An inactive object receives nothing, although its first recorder is still enabled.
  game->setActive(false);
  EXPECT_EQ(engine::sendMessage(*game, "OnLetterTapped"), 0);
}

TEST(PhysicsRegistry, NamesEveryColliderType) {
  engine::World world;
  auto& registry = world.system<engine::ComponentRegistry>();
  // Registration is an explicit call on the world's registry; the names below are then looked up
  // as plain text.
  engine::registerPhysicsComponents(registry);
  for (const char* name : {"BoxCollider2D", "CircleCollider2D", "BoxCollider", "SphereCollider"})
    EXPECT_NE(registry.make(name), nullptr) << name;
}

}  // namespace
