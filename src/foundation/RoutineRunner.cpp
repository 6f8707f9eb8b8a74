#include "src/foundation/RoutineRunner.h"

namespace game {

void CoroutinerInstance::awake() { world().dontDestroyOnLoad(&gameObject()); }

engine::RoutineHandle CoroutinerInstance::ProcessWork(engine::Routine routine) {
  return startRoutine(DestroyWhenComplete(std::move(routine)));
}

engine::Routine CoroutinerInstance::DestroyWhenComplete(engine::Routine routine) {
  co_await std::move(routine);
  world().destroy(&gameObject());
}

engine::RoutineHandle RoutineRunner::RunRoutine(engine::Routine routine) {
  engine::World* world = engine::World::current();
  if (world == nullptr) return {};
  auto* runner = world->createObject("Coroutiner")->addComponent<CoroutinerInstance>();
  return runner->ProcessWork(std::move(routine));
}

void CoroutineFunction::PlayAfterTime(float seconds, std::function<void()> action) {
  if (CoroutineFunction* self = Instance())
    self->startRoutine(WaitAndInvoke(seconds, std::move(action)));
}

engine::Routine CoroutineFunction::WaitAndInvoke(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds{seconds};
  if (action) action();
}

}  // namespace game
