/*
 * Checks coroutine routines and the engine's events, dispatcher, random source and count of
 * unfinished operations. A routine runs inside startRoutine up to its first wait, and world.step()
 * then resumes it when the wait is over. Routines log into the Host that started them, and steps
 * of a fixed 0.1 s make it predictable which entries exist after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

struct Host : Component {
  std::vector<std::string> log;
};

// Makes finish() callable, so a test decides when the operation ends.
class DoneLater : public AsyncOperation {
 public:
  void complete() { finish(); }
};

constexpr double kFrame = 0.1;

}  // namespace

TEST(Routines, RunAtOnceToFirstWaitThenEachWaitKind) {
  World world;
  Host* host = world.createObject("H")->addComponent<Host>();
  bool flag = false;
  auto op = std::make_shared<DoneLater>();
  // What the routine needs comes in as parameters, which are copied into the coroutine frame and
  // so last across its waits. The shared pointer keeps the operation alive there too.
  auto body = [](Host* h, bool* flag, std::shared_ptr<DoneLater> op) -> Routine {
    h->log.push_back("begin");
    co_await WaitNextFrame{};
    h->log.push_back("frame");
    co_await WaitForSeconds{0.25f};
    h->log.push_back("seconds");
    co_await WaitUntil{[flag] { return *flag; }};
    h->log.push_back("until");
    co_await op;
    h->log.push_back("async");
    co_await WaitForEndOfFrame{};
    h->log.push_back("endframe");
  };
  RoutineHandle r = host->startRoutine(body(host, &flag, op));
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin"}));
  world.step(kFrame);
  EXPECT_EQ(host->log.back(), "frame");
  world.step(kFrame);  // t = 0.2
  EXPECT_EQ(host->log.back(), "frame");
  world.step(kFrame);  // t = 0.3 >= 0.1 + 0.25 ? no: waited from t=0.1, so needs 0.35
  EXPECT_EQ(host->log.back(), "frame");
  world.step(kFrame);  // t = 0.4
  EXPECT_EQ(host->log.back(), "seconds");
  // The flag is still false, so this step must leave the routine waiting.
  world.step(kFrame);
  EXPECT_EQ(host->log.back(), "seconds");
  flag = true;
  world.step(kFrame);
  EXPECT_EQ(host->log.back(), "until");
  op->complete();
  world.step(kFrame);
  EXPECT_EQ(host->log.back(), "endframe") << "async then end-of-frame in the same frame";
  EXPECT_FALSE(world.isRoutineRunning(r));
}

TEST(Routines, ScaledWaitsStopUnderZeroTimeScaleRealtimeWaitsDoNot) {
  World world;
  Host* host = world.createObject("H")->addComponent<Host>();
  world.time().timeScale = 0;
  // This closure is a temporary that is gone after the statement, while the routine lives on. A
  // captured host would dangle; a parameter stays in the coroutine frame.
  host->startRoutine([](Host* h) -> Routine {
    co_await WaitForSeconds{0.2f};
    h->log.push_back("scaled");
  }(host));
  host->startRoutine([](Host* h) -> Routine {
    co_await WaitForSecondsRealtime{0.2f};
    h->log.push_back("real");
  }(host));
  // Five steps are 0.5 s of unscaled time, enough for the 0.2 s realtime wait, while the scaled
  // clock stands still.
  for (int i = 0; i < 5; ++i) world.step(kFrame);
  EXPECT_EQ(host->log, (std::vector<std::string>{"real"}));
}

TEST(Routines, NestedRoutineIsAwaitedAndOwnerDeathOrDeactivationStopsIt) {
  World world;
  Host* host = world.createObject("H")->addComponent<Host>();
  auto inner = [](Host* h) -> Routine {
    h->log.push_back("inner");
    co_await WaitNextFrame{};
    h->log.push_back("inner-done");
  };
  host->startRoutine([](Host* h, auto innerFn) -> Routine {
    // The inner routine starts within the outer one's first run, so "inner" is logged before
    // startRoutine returns. The outer one goes on after the inner one has ended.
    co_await innerFn(h);
    h->log.push_back("outer");
  }(host, inner));
  EXPECT_EQ(host->log, (std::vector<std::string>{"inner"}));
  world.step(kFrame);
  world.step(kFrame);
  EXPECT_EQ(host->log, (std::vector<std::string>{"inner", "inner-done", "outer"}));

  int ticks = 0;
  auto forever = [](int* t) -> Routine {
    for (;;) {
      ++*t;
      co_await WaitNextFrame{};
    }
  };
  host->startRoutine(forever(&ticks));
  world.step(kFrame);
  host->gameObject().setActive(false);
  world.step(kFrame);
  // One tick at the start and one in the active step; the step after deactivation adds none.
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(world.runningRoutineCount(), 0u);

  host->gameObject().setActive(true);
  // A handle that differs from the default one means the start was accepted now that the object is
  // active again.
  EXPECT_FALSE(host->startRoutine(forever(&ticks)) == RoutineHandle{});
  world.destroy(&host->gameObject());
  world.step(kFrame);
  world.step(kFrame);
  EXPECT_EQ(world.runningRoutineCount(), 0u);
}

TEST(Routines, StartOnInactiveObjectIsRefusedAndStopRoutineWorks) {
  World world;
  Host* host = world.createObject("H")->addComponent<Host>();
  int ticks = 0;
  auto counter = [](int* t) -> Routine {
    for (;;) {
      ++*t;
      co_await WaitNextFrame{};
    }
  };
  RoutineHandle r = host->startRoutine(counter(&ticks));
  world.step(kFrame);
  host->stopRoutine(r);
  world.step(kFrame);
  // One tick from the start and one from the step before stopRoutine.
  EXPECT_EQ(ticks, 2);
  host->gameObject().setActive(false);
  // A refused start gives an empty handle and does not run the body even to its first wait, so
  // ticks stays at 2.
  EXPECT_FALSE(host->startRoutine(counter(&ticks)));
  EXPECT_EQ(ticks, 2);
}

TEST(Events, HandlersMayChangeTheEventWhileItIsRaised) {
  Event<int> event;
  std::vector<std::string> calls;
  // Their addresses are the keys for remove(); their values are not used.
  int subscriberA = 0, subscriberB = 0;
  event.add(
      [&](int v) {
        calls.push_back("a" + std::to_string(v));
        // Takes effect within the running raise: b comes after this handler and is not called even
        // once.
        event.remove(&subscriberB);
        // A handler added during a raise waits for the next one, so raise(1) logs no "late1". It
        // has no key, so removing subscriberA later leaves it in place.
        event.add([&](int w) { calls.push_back("late" + std::to_string(w)); });
      },
      &subscriberA);
  event.add([&](int v) { calls.push_back("b" + std::to_string(v)); }, &subscriberB);
  event.raise(1);
  event.raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "late2"}));
  event.remove(&subscriberA);
  calls.clear();
  event.raise(3);
  // Raises 1 and 2 each added one late handler, so two answer here.
  EXPECT_EQ(calls, (std::vector<std::string>{"late3", "late3"})) << "one late handler per raise";
}

// A handler that adds many others and then reads its own captures still has them: the running
// handler is not moved or freed under it.
TEST(Events, AHandlerThatAddsManyKeepsItsOwnCaptures) {
  Event<> event;
  std::vector<std::string> seen;
  const std::string name(64, 'x');  // too long to sit inside the handler without the heap
  event.add([&, name] {
    for (int i = 0; i < 100; ++i) event.add([] {});
    // Drops the running handler along with the hundred just added. The next line still reads its
    // captured name, so the closure has to live until the call returns.
    event.clear();
    seen.push_back(name);
  });
  event.raise();
  EXPECT_EQ(seen, std::vector<std::string>{name});
  EXPECT_TRUE(event.empty());
}

TEST(Dispatcher, WorkPostedFromAnotherThreadRunsBeforeUpdates) {
  World world;
  struct Reader : Component {
    // Starts at -1, so an update that did not run can be told from one that read the initial 0.
    int seenAtUpdate = -1;
    int* value;
    void update() override { seenAtUpdate = *value; }
  };
  int value = 0;
  auto* reader = world.createObject("R")->addComponent<Reader>();
  reader->value = &value;
  // Joining before the step ensures that the work is queued when the frame begins.
  std::thread([&] { world.dispatcher().post([&] { value = 7; }); }).join();
  world.step(kFrame);
  EXPECT_EQ(reader->seenAtUpdate, 7);
}

TEST(RandomSource, SameSeedSameSequence) {
  Random a(42), b(42);
  // Both sources draw once per round and so stay at the same place in their sequences.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
  // An empty span gives back its bound.
  EXPECT_EQ(a.range(5, 5), 5);
}

// A fast headless run waits in real time while its own world has work beside the frames; an
// operation counts until it finishes or is dropped, and never in a world it was not made in.
TEST(Routines, WorkBesideTheFramesCountsInItsOwnWorldUntilItEnds) {
  World first;
  // An operation is counted from its creation, in the world that is current then.
  auto finished = std::make_shared<DoneLater>();
  auto dropped = std::make_shared<DoneLater>();
  EXPECT_EQ(first.unfinishedBesideFrames(), 2);
  {
    World second;  // now the current one
    auto other = std::make_shared<DoneLater>();
    EXPECT_EQ(second.unfinishedBesideFrames(), 1);
    EXPECT_EQ(first.unfinishedBesideFrames(), 2);
    other->complete();
    other->complete();  // finishing twice counts once
    EXPECT_EQ(second.unfinishedBesideFrames(), 0);
  }
  // Still credited to the world it was made in, although another became current in between.
  finished->complete();
  // Releasing the last pointer ends the count as well, without complete().
  dropped.reset();
  EXPECT_EQ(first.unfinishedBesideFrames(), 0);
}
