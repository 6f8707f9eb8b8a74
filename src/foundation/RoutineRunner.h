#pragma once

#include <functional>

#include "engine/core/World.h"
#include "src/foundation/Singleton.h"

namespace game {

// Runs a routine on its own persistent object, which goes away when the routine ends.
class CoroutinerInstance : public engine::Component {
 public:
  void awake() override;
  engine::RoutineHandle ProcessWork(engine::Routine routine);
  engine::Routine DestroyWhenComplete(engine::Routine routine);
};

class RoutineRunner {
 public:
  static engine::RoutineHandle RunRoutine(engine::Routine routine);
};

// Waits a number of seconds of game time, then calls an action.
class CoroutineFunction : public SingletonComponent<CoroutineFunction> {
 public:
  static void PlayAfterTime(float seconds, std::function<void()> action);
  static engine::Routine WaitAndInvoke(float seconds, std::function<void()> action);
};

class DelayedCall {
 public:
  // Builds the routine; starting it is the caller's.
  static engine::Routine WaitAndInvoke(float seconds, std::function<void()> action) {
    return CoroutineFunction::WaitAndInvoke(seconds, std::move(action));
  }
};

}  // namespace game
