/*
 * Checks what World promises about a frame: the order of component hooks, when objects wake and
 * die, how priorities sort updates, and how clocks, transforms and phase hooks behave. Probe and
 * Tagged components append to a record owned by the test, and the test compares that record after
 * calls and steps. Creation and activation act at once, while start, updates and ordinary
 * destruction happen inside world.step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

struct Journal {
  std::vector<std::string> lines;
};

// Writes each hook as tag and name, such as "a:awake", so one journal shows the order across
// hooks. It keeps a reference to the journal and does not own it.
class Probe : public Component {
 public:
  Probe(Journal& j, std::string tag) : journal(j), tag(std::move(tag)) {}
  void awake() override {
    // Already findable from inside awake.
    found = gameObject().getComponent<Probe>() == this;
    log("awake");
  }
  void onEnable() override { log("enable"); }
  void start() override { log("start"); }
  void update() override { log("update"); }
  void lateUpdate() override { log("late"); }
  void onDisable() override { log("disable"); }
  void onDestroy() override { log("destroy"); }
  void log(const char* what) { journal.lines.push_back(tag + ":" + what); }
  Journal& journal;
  std::string tag;
  bool found = false;
};

}  // namespace

// Appends its tag to `out` on every update.
struct Tagged : Component {
  // Has to be set before the first step, because update() uses it without a check.
  std::vector<std::string>* out = nullptr;
  std::string tag;
  void update() override { out->push_back(tag); }
};

// The component is already awake and enabled when addComponent returns, before out and tag are
// set. A type used here may therefore rely on them from update() on, but not in awake() or
// onEnable().
template <typename T>
T* addTagged(World& world, std::vector<std::string>& out, const char* tag) {
  auto* c = world.createObject(tag)->addComponent<T>();
  c->out = &out;
  c->tag = tag;
  return c;
}

TEST(Lifecycle, HooksRunInContractOrder) {
  Journal j;  // outlives the world, whose teardown still logs
  World world;
  // On an active object, awake and enable run inside addComponent; start waits for the next step.
  auto* probe = world.createObject("A")->addComponent<Probe>(j, "a");
  EXPECT_TRUE(probe->found);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a:awake", "a:enable"}));

  world.step(1.0 / 60);
  EXPECT_EQ(j.lines,
            (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:late"}));
  j.lines.clear();
  // Only marks the object: it still gets update and late in its last frame, then disable before
  // destroy.
  world.destroy(&probe->gameObject());
  EXPECT_TRUE(j.lines.empty()) << "destroy waits for the end of the frame";
  world.step(1.0 / 60);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a:update", "a:late", "a:disable", "a:destroy"}));
}

TEST(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
  Journal j;  // outlives the world, whose teardown still logs
  World world;
  GameObject* o = world.createObject("A");
  // Deactivated before the component is added, since otherwise addComponent would wake it at once.
  o->setActive(false);
  o->addComponent<Probe>(j, "a");
  world.step(0.016);
  EXPECT_TRUE(j.lines.empty());
  o->setActive(true);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a:awake", "a:enable"}));
  world.step(0.016);
  // Entries 0 and 1 are awake and enable, so start comes third, in the first step after
  // activation.
  EXPECT_EQ(j.lines.at(2), "a:start");
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
  Journal j;  // outlives the world, whose teardown still logs
  World world;
  struct Spawner : Component {
    Journal* j;
    // Without this flag another probe would be added in each frame.
    bool done = false;
    void update() override {
      if (done) return;
      done = true;
      gameObject().addComponent<Probe>(*j, "b");
    }
  };
  auto* s = world.createObject("S")->addComponent<Spawner>();
  // Early enough, as j is first read in update().
  s->j = &j;
  world.step(0.016);
  // late update of a component that has not started yet must not run
  EXPECT_EQ(j.lines, (std::vector<std::string>{"b:awake", "b:enable"}));
  world.step(0.016);
  EXPECT_EQ(j.lines.at(2), "b:start");
  EXPECT_EQ(j.lines.at(3), "b:update");
}

TEST(Lifecycle, HandlesReadEmptyAfterDestroyAndDestroyIsIdempotent) {
  Journal j;  // outlives the world, whose teardown still logs
  World world;
  GameObject* parent = world.createObject("P");
  // A child of P, so destroying P has to take it along.
  GameObject* child = world.createObject("C", &parent->transform());
  Ref<GameObject> childRef = child;
  Ref<Probe> probe = child->addComponent<Probe>(j, "c");
  world.destroy(parent);
  // The second request falls in the same frame, and the count below shows that the destroy hook
  // still runs once.
  world.destroy(parent);
  EXPECT_TRUE(childRef) << "still alive until the end of the frame";
  world.step(0.016);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probe);
  EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "c:destroy"), 1);
  // Both objects are gone, though destroy was called on the parent alone.
  EXPECT_EQ(world.liveObjectCount(), 0u);
}

TEST(Lifecycle, DestroyImmediateEmptiesHandlesAtOnceEvenDuringUpdate) {
  Journal j;  // outlives the world, whose teardown still logs
  World world;
  Ref<Probe> victim = world.createObject("V")->addComponent<Probe>(j, "v");
  struct Killer : Component {
    // A Ref reads as empty once its target is gone, so the check in update() keeps later frames
    // from touching a dead probe.
    Ref<Probe> target;
    void update() override {
      if (target) world().destroyImmediate(&target->gameObject());
    }
  };
  auto* k = world.createObject("K")->addComponent<Killer>();
  k->target = victim;
  // The victim was created first and would otherwise update before the killer. A lower number runs
  // earlier, so the kill happens before the victim's turn in the same pass.
  world.setUpdatePriority<Killer>(-1);  // runs before the probe
  world.step(0.016);
  EXPECT_FALSE(victim);
  EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "v:update"), 0);
}

TEST(Lifecycle, PriorityTableOrdersUpdatesAndCreationOrderBreaksTies) {
  std::vector<std::string> order;
  World world;
  // Shares the update() of Tagged but is a type of its own, and priorities go by that type: the
  // -10 below moves e1 and e2 and leaves the plain Tagged components where they are.
  struct Early : Tagged {};
  addTagged<Tagged>(world, order, "t1");
  addTagged<Early>(world, order, "e1");
  addTagged<Tagged>(world, order, "t2");
  addTagged<Early>(world, order, "e2");
  world.setUpdatePriority<Early>(-10);
  world.step(0.016);
  // Created as t1, e1, t2, e2; within each priority the creation order remains.
  EXPECT_EQ(order, (std::vector<std::string>{"e1", "e2", "t1", "t2"}));
}

TEST(Lifecycle, PriorityChangedDuringUpdateAppliesAtTheNextMergePoint) {
  std::vector<std::string> order;
  World world;
  struct Late : Tagged {};
  // Raises Late above everything while the update pass walks the list.
  struct Raiser : Tagged {
    void update() override {
      Tagged::update();
      // The pass stands at the second of five entries here. Sorting the list at once would move
      // the Late components in front of that position, and entries could be skipped or run twice.
      if (!done) world().setUpdatePriority<Late>(-10);
      done = true;
    }
    bool done = false;
  };
  addTagged<Tagged>(world, order, "a");
  addTagged<Raiser>(world, order, "raiser");
  addTagged<Tagged>(world, order, "b");
  addTagged<Late>(world, order, "late1");
  addTagged<Late>(world, order, "late2");
  world.step(0.016);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "raiser", "b", "late1", "late2"}))
      << "each component updates once in the frame of the change";
  order.clear();
  world.step(0.016);
  EXPECT_EQ(order, (std::vector<std::string>{"late1", "late2", "a", "raiser", "b"}))
      << "the next frame runs the new order";
}

TEST(Time, ClocksStayExactOverManyFramesAndLongOnes) {
  struct Case {
    double frame;
    int frames;
    double expected;
  };
  // Frame length times count is 2 s in each row, and the comparisons are exact, so rounding errors
  // may not pile up. 1/3 s is the longest frame that is not clamped.
  const Case cases[] = {{1.0 / 60, 120, 2.0},
                        {1.0 / 50, 100, 2.0},
                        {0.1, 20, 2.0},
                        {1.0 / 3, 6, 2.0},
                        {1.0 / 30, 60, 2.0}};
  for (const auto& c : cases) {
    World world;
    for (int i = 0; i < c.frames; ++i) world.step(c.frame);
    EXPECT_EQ(world.time().timeSinceLevelLoad, c.expected) << c.frames << " frames of " << c.frame;
    EXPECT_EQ(world.time().time, c.expected) << c.frames << " frames of " << c.frame;
    // 2 s are 100 fixed steps. A frame of 1/3 s holds 16 whole steps and part of another, so the
    // remainder has to carry over for the clocks to meet.
    EXPECT_EQ(world.time().fixedTime, c.expected) << "fixed steps of 0.02 s meet the frame clock";
  }
  World world;
  world.step(1.0);  // one long frame is clamped to 1/3 s of scaled time
  // The unscaled clock takes the full second; the clamp affects scaled time alone.
  EXPECT_EQ(world.time().unscaledTime, 1.0);
  EXPECT_NEAR(world.time().time, 1.0 / 3, 1e-7);
}

TEST(Lifecycle, DeactivationDisablesSubtreeAndQueriesRespectActiveFlag) {
  Journal j;  // outlives the world, whose teardown still logs
  World world;
  GameObject* root = world.createObject("Root");
  GameObject* mid = world.createObject("Mid", &root->transform());
  GameObject* leaf = world.createObject("Leaf", &mid->transform());
  leaf->addComponent<Probe>(j, "leaf");
  // Set on the root, yet it disables the probe two levels down.
  root->setActive(false);
  EXPECT_EQ(j.lines.back(), "leaf:disable");
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_EQ(root->getComponentInChildren<Probe>(), nullptr);
  // Passing true includes inactive objects, here and in findObjectOfType.
  EXPECT_NE(root->getComponentInChildren<Probe>(true), nullptr);
  EXPECT_EQ(world.findObjectOfType<Probe>(), nullptr);
  EXPECT_NE(world.findObjectOfType<Probe>(true), nullptr);
  EXPECT_EQ(world.find("Root/Mid/Leaf"), nullptr);
  root->setActive(true);
  EXPECT_EQ(j.lines.back(), "leaf:enable");
  // World::find takes a path that begins with the root object's name, while Transform::find below
  // starts from the children of the transform it is called on.
  EXPECT_EQ(world.find("Root/Mid/Leaf"), leaf);
  EXPECT_EQ(root->transform().find("Mid/Leaf"), &leaf->transform());
  // The search upwards begins at the object itself.
  EXPECT_EQ(leaf->getComponentInParent<Probe>(), leaf->getComponent<Probe>());
}

TEST(Transform, WorldPlacementFollowsParentsAndReparentingKeepsWhatIsAsked) {
  World world;
  GameObject* parent = world.createObject("P");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().localScale = {2, 2, 1};
  GameObject* child = world.createObject("C", &parent->transform());
  child->transform().localPosition = {1, 1, 0};
  // Parent position plus scaled local position: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
  EXPECT_EQ(child->transform().position(), (Vector3{12, 2, 0}));

  GameObject* other = world.createObject("O");
  // With true the world position is kept and the local one recomputed. O sits at the origin
  // unscaled, so the local position becomes {12, 2, 0}.
  child->transform().setParent(&other->transform(), true);
  EXPECT_EQ(child->transform().position(), (Vector3{12, 2, 0}));
  // With false the local numbers are kept, so the child moves in the world: 10 + 2 * 12 = 34 and 2
  // * 2 = 4.
  child->transform().setParent(&parent->transform(), false);
  EXPECT_EQ(child->transform().localPosition, (Vector3{12, 2, 0}));

  parent->transform().localScale = {1, 0, 1};  // a zero scale must not divide by zero
  child->transform().setPosition({5, 5, 0});
  EXPECT_FALSE(std::isnan(child->transform().localPosition.y));
}

// A phase hook may add hooks while its phase runs (a system made on first use from a click):
// the running one is not moved under itself, and the added ones run from the next frame.
TEST(PhaseHooks, AHookAddedWhileItsPhaseRunsWaitsForTheNextFrame) {
  World world;
  std::vector<std::string> ran;
  world.addPhaseHook(Phase::PlatformEvents, [&] {
    ran.push_back("first");
    // The vector holds exactly one entry just in the first call, so the hooks are added once and
    // not again in the second frame.
    if (ran.size() == 1)
      for (int i = 0; i < 64; ++i)  // enough to make a vector reallocate
        world.addPhaseHook(Phase::PlatformEvents, [&ran, i] {
          // One of the 64 hooks reports, which keeps the expected list short. The index is
          // captured by value because the loop variable is gone when the hook runs.
          if (i == 0) ran.push_back("added");
        });
    // Reads a capture after the additions, which would go wrong if the running hook had been
    // moved.
    ran.push_back("first done");
  });
  world.step(1.0 / 60);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "first done"}));
  world.step(1.0 / 60);
  // Hooks run in the order they were added, so the first one still leads.
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "first done", "first", "first done", "added"}));
}
