/*
 * Checks how ObjectPool moves objects between its in-use and free lists: AddInUse registers an
 * object, Release and ReleaseAll free it, and Take hands out the object freed first, or null when
 * none is left.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "src/foundation/ObjectPool.h"

using namespace engine;
using namespace game;

TEST(ObjectPool, TakeSkipsDestroyedEntriesAndActivates) {
  World world;
  ObjectPool pool;
  EXPECT_EQ(pool.Take(), nullptr);
  GameObject* objs[3];
  for (auto*& o : objs) {
    o = world.createObject("n");
    pool.AddInUse(o);
  }
  for (auto* o : objs) pool.Release(o, false);
  world.destroy(objs[0]);
  world.destroy(objs[1]);
  // The step lets the two destructions go through while the pool still lists both objects.
  world.step(0.016);
  GameObject* taken = pool.Take();
  EXPECT_EQ(taken, objs[2]);
  EXPECT_TRUE(taken->activeSelf());
  EXPECT_TRUE(pool.freeObjects().empty());
}

TEST(ObjectPool, ReleaseKeepsActiveStateAndReleaseAllKeepsOrder) {
  World world;
  ObjectPool pool;
  GameObject* a = world.createObject("a");
  GameObject* b = world.createObject("b");
  pool.AddInUse(a);
  pool.AddInUse(b);
  // Called without a second argument, Release leaves the object active.
  pool.Release(a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(pool.Take(), a);
  // Taking a put it behind b in use, so ReleaseAll frees b first, then a.
  pool.ReleaseAll();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(pool.Take(), b) << "b was in use before a was taken again";
  EXPECT_EQ(pool.Take(), a);
}

TEST(ObjectPool, ReleasingTwiceNeverHandsTheSameObjectOutTwice) {
  World world;
  ObjectPool pool;
  GameObject* a = world.createObject("a");
  pool.AddInUse(a);
  pool.Release(a, false);
  pool.Release(a, false);
  EXPECT_EQ(pool.Take(), a);
  EXPECT_EQ(pool.Take(), nullptr);
}

TEST(ObjectPool, DestroyAllDestroysAtOnce) {
  World world;
  ObjectPool pool;
  // A Ref turns false once its object is destroyed; no step follows DestroyAll, so the destruction
  // cannot wait for the next frame.
  Ref<GameObject> a = world.createObject("a");
  Ref<GameObject> b = world.createObject("b");
  pool.AddInUse(a.get());
  pool.AddInUse(b.get());
  pool.Release(b.get(), false);
  pool.DestroyAll();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(pool.Take(), nullptr);
}
