/*
 * Tests contact detection at two levels. A table feeds pairs of shapes straight to shapesOverlap;
 * the other tests place colliders in a world, run steps and read the shared log of trigger
 * messages. An entry "A<B" means that A was told about B, so a full contact leaves two entries,
 * one from each side.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Overlap.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::ColliderShape;
using engine::Vector3;
using Strings = std::vector<std::string>;

// Takes half sizes, so {1, 1} describes a box two units wide and high.
ColliderShape box(Vector3 c, Vector3 half, bool is3D = false) {
  return ColliderShape{ColliderShape::Kind::Box, is3D, c, half, 0};
}
ColliderShape ball(Vector3 c, float r, bool is3D = false) {
  return ColliderShape{ColliderShape::Kind::Sphere, is3D, c, {}, r};
}

TEST(Overlap, ShapePairs) {
  struct Case {
    const char* name;
    ColliderShape a, b;
    bool overlap;
  };
  // Touching counts as overlap: two boxes of half width 1 meet exactly at a distance of 2, but not
  // at 2.5. Round shapes go by true distance: a circle at (1.8, 1.8) is about 1.13 from the box
  // corner at (1, 1), beyond its radius of 1, while at (1.8, 0) it is only 0.8 from the side.
  const Case cases[] = {
      {"boxes apart", box({0, 0}, {1, 1}), box({2.5f, 0}, {1, 1}), false},
      {"boxes touching", box({0, 0}, {1, 1}), box({2, 0}, {1, 1}), true},
      {"2D ignores z", box({0, 0, 0}, {1, 1}), box({0, 0, 9}, {1, 1}), true},
      {"3D boxes apart in z", box({0, 0, 0}, {1, 1, 1}, true), box({0, 0, 3}, {1, 1, 1}, true),
       false},
      {"3D boxes overlapping", box({0, 0, 0}, {1, 1, 1}, true),
       box({0.5f, 0.5f, 1.5f}, {1, 1, 1}, true), true},
      {"circles", ball({0, 0}, 1), ball({1.9f, 0}, 1), true},
      {"circles apart", ball({0, 0}, 1), ball({1.5f, 1.5f}, 1), false},
      {"box corner vs circle", box({0, 0}, {1, 1}), ball({1.8f, 1.8f}, 1), false},
      {"box side vs circle", box({0, 0}, {1, 1}), ball({1.8f, 0}, 1), true},
      {"spheres apart in z", ball({0, 0, 0}, 1, true), ball({0, 0, 2.5f}, 1, true), false},
      {"2D never meets 3D", box({0, 0}, {1, 1}), box({0, 0, 0}, {1, 1, 1}, true), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::shapesOverlap(c.a, c.b), c.overlap) << c.name;
    // The result must not depend on argument order, which matters most for mixed pairs such as box
    // and circle.
    EXPECT_EQ(engine::shapesOverlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
  }
}

TEST_F(PhysicsTest, EnterFiresOnBothObjectsOncePerContact) {
  auto* a = make<engine::BoxCollider2D>("A", {0, 0, 0});
  // B is solid, so a single trigger in the pair is enough for both objects to be told.
  make<engine::CircleCollider2D>("B", {0.8f, 0, 0}, false);
  fixedStep();
  EXPECT_EQ(log, (Strings{"A<B", "B<A"}));
  fixedStep();
  fixedStep();
  // Two more steps in the same position add nothing, since only the start of a contact is
  // reported.
  EXPECT_EQ(log.size(), 2u);
  // One step spent apart ends the contact, so coming back is logged as a new one.
  a->transform().localPosition = Vector3{5, 0, 0};
  fixedStep();
  a->transform().localPosition = Vector3{0, 0, 0};
  fixedStep();
  EXPECT_EQ(log, (Strings{"A<B", "B<A", "A<B", "B<A"}));
}

TEST_F(PhysicsTest, ThreeDimensionalCollidersUseDepth) {
  auto* a = make<engine::BoxCollider>("A", {0, 0, 0});
  make<engine::SphereCollider>("B", {0, 0, 3});
  fixedStep();
  EXPECT_TRUE(log.empty());
  // Cuts the gap along z from 3 to 0.8, with x and y unchanged, so depth alone decides.
  a->transform().localPosition = Vector3{0, 0, 2.2f};
  fixedStep();
  EXPECT_EQ(log, (Strings{"A<B", "B<A"}));
}

TEST_F(PhysicsTest, IgnoresInactiveDisabledAndSolidPairs) {
  auto* hidden = make<engine::BoxCollider2D>("Hidden", {0, 0, 0});
  auto* off = make<engine::BoxCollider2D>("Off", {0, 0, 0});
  // Two solid colliders at the same spot report nothing, because neither is a trigger.
  make<engine::BoxCollider2D>("Solid1", {10, 0, 0}, false);
  make<engine::BoxCollider2D>("Solid2", {10, 0, 0}, false);
  make<engine::BoxCollider2D>("Plain", {0, 0, 0})->gameObject().setActive(true);
  hidden->gameObject().setActive(false);
  off->setEnabled(false);
  auto* probe = make<engine::BoxCollider>("Probe3D", {0, 0, 0});
  fixedStep();
  // Only the enabled 2D trigger meets nothing 2D (the 3D probe is another world).
  EXPECT_TRUE(log.empty());
  probe->gameObject().setActive(false);
  hidden->gameObject().setActive(true);
  fixedStep();
  // Plain is logged first although Hidden was created earlier, so the order here is not the order
  // of creation.
  EXPECT_EQ(log, (Strings{"Plain<Hidden", "Hidden<Plain"}));
}

TEST_F(PhysicsTest, DisabledComponentsGetNoContactAndHandlersMayDestroy) {
  auto* a = make<engine::BoxCollider2D>("A", {0, 0, 0});
  // Only A's recorder is disabled, not its collider, so the contact still takes place and B still
  // hears of it.
  a->gameObject().getComponent<Recorder>()->setEnabled(false);
  make<engine::BoxCollider2D>("B", {0, 0, 0});
  fixedStep();
  EXPECT_EQ(log, (Strings{"B<A"}));

  struct Destroyer : engine::Component {
    // Destroys at once and not at the end of the frame, so the other object is gone before its own
    // half of the contact is due.
    void onTriggerEnter(engine::Collider& other) override {
      world().destroyImmediate(&other.gameObject());
    }
  };
  auto* c = make<engine::BoxCollider2D>("C", {20, 0, 0});
  // C already has the Recorder that make() gave it, which is how "C<D" gets logged although D dies
  // in the same delivery.
  c->gameObject().addComponent<Destroyer>();
  make<engine::BoxCollider2D>("D", {20, 0, 0});
  log.clear();
  fixedStep();  // C destroys D while the contact is delivered: no crash, D gets nothing
  EXPECT_EQ(log, (Strings{"C<D"}));
  EXPECT_EQ(world.find("D"), nullptr);
}

}  // namespace
