/*
 * Steps worlds by chosen frame durations and checks in which frames the beat clock ticks and which
 * receivers hear it. Receivers are picked from listTick when the clock starts, in its first step,
 * so the list must be filled before that; later additions are ignored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "src/song/beat/BPMTick.h"
#include "src/song/beat/IBeatReceiver.h"

namespace game {
namespace {

// Logs its id, so the log shows both who was ticked and how often.
struct Counter : engine::Component, IBeatReceiver {
  std::vector<int>* log = nullptr;
  int id = 0;
  void Tick(std::int32_t) override { log->push_back(id); }
};

TEST(BPMTickSchedule, TicksInTheFirstFrameThenEachIntervalAndOncePerLongFrame) {
  struct Case {
    const char* name;
    int bpm;
    std::vector<double> frames;  // frame durations
    std::vector<int> tickFrames;
  };
  // At 100 bpm a beat lasts 60 / 100 = 0.6 s. Steady frames end at 0.25, 0.5, 0.75 s and so on, so
  // 0.6 is first passed in frame 2, 1.2 in frame 4 and 1.8 in frame 7. The long frame ends at 1.5
  // s, past 0.6 and 1.2; 1.8 is then passed in frame 3, which ends at 1.9 s.
  const Case cases[] = {
      // 100 bpm: beats in the first frames past 0, 0.6, 1.2 and 1.8 s of game time.
      {"steady", 100, std::vector<double>(8, 0.25), {0, 2, 4, 7}},
      // A 1.4 s frame spans two beats but raises one; the grid goes on from there.
      {"long frame", 100, {0.1, 1.4, 0.2, 0.2, 0.2}, {0, 1, 3}},
      {"tempo 0", 0, std::vector<double>(10, 0.2), {}},
  };
  for (const auto& c : cases) {
    std::vector<int> ticks;
    engine::World world;
    // The cap on a frame's time must exceed 1.4 s, or the long frame would be cut short.
    world.time().maximumDeltaTime = 2.0f;
    auto* clock = world.createObject("Clock")->addComponent<BPMTick>();
    clock->bpm = c.bpm;
    int frame = 0;
    clock->onTick.add([&](std::int32_t tempo) {
      EXPECT_EQ(tempo, c.bpm);
      ticks.push_back(frame);
    });
    for (double dt : c.frames) {
      world.step(dt);
      ++frame;
    }
    EXPECT_EQ(ticks, c.tickFrames) << c.name;
  }
}

TEST(BPMTickReceivers, FirstReceiverOfEachObjectListedAtStart) {
  std::vector<int> log;
  engine::World world;
  auto receiver = [&](engine::GameObject* o, int id) {
    auto* r = o->addComponent<Counter>();
    r->log = &log;
    r->id = id;
    return r;
  };
  engine::GameObject* twoReceivers = world.createObject("Two");
  receiver(twoReceivers, 1);
  receiver(twoReceivers, 2);
  engine::GameObject* none = world.createObject("None");
  engine::GameObject* gone = world.createObject("Gone");
  receiver(gone, 3);
  engine::GameObject* late = world.createObject("Late");
  receiver(late, 4);

  auto* clock = world.createObject("Clock")->addComponent<BPMTick>();
  clock->bpm = 60;
  clock->listTick = {twoReceivers, none, gone, nullptr};
  // Destroyed before the first step, so the clock meets a dead entry when it starts.
  world.destroyImmediate(gone);
  world.step(0.1);  // start, then the first beat
  clock->listTick.push_back(late);
  EXPECT_EQ(log, std::vector<int>{1});

  // Five steps bring the time to 1.1 s, past the one beat at 1.0 s.
  for (int i = 0; i < 5; ++i) world.step(0.2);
  EXPECT_EQ(log, (std::vector<int>{1, 1})) << "objects added after the start get nothing";
}

TEST(BPMTickReceivers, ADestroyedReceiverIsSkipped) {
  std::vector<int> log;
  engine::World world;
  engine::GameObject* target = world.createObject("Target");
  auto* r = target->addComponent<Counter>();
  r->log = &log;
  auto* clock = world.createObject("Clock")->addComponent<BPMTick>();
  clock->bpm = 60;
  clock->listTick = {target};
  world.step(0.1);
  ASSERT_EQ(log.size(), 1u);
  world.destroyImmediate(target);
  // These 2 s contain the beats at 1.0 and 2.0 s, both with the receiver gone.
  for (int i = 0; i < 10; ++i) world.step(0.2);
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace game
