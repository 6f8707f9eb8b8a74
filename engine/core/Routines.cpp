/*
 * Schedules routines: the awaiters record what a routine waits for, and World keeps a slot per
 * started routine and resumes it when the wait is met. startRoutine adds a slot and runs the body
 * to its first wait; later tickRoutines, called with a phase, resumes the slots whose wait belongs
 * to that phase and is satisfied. Stopping or finishing only marks a slot dead. compactRoutines
 * destroys the frames and erases the slots once no routine is running, so indexes hold during a
 * resume.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// ---- awaiters -------------------------------------------------------------------------------

void Routine::promise_type::SetWait::await_suspend(Handle) noexcept {
  state.frame = promise.world ? promise.world->time().frameCount : 0;
  promise.wait = std::move(state);
}

bool Routine::promise_type::NestedWait::await_suspend(Handle) noexcept {
  Component* owner = promise.owner.get();
  // Owns the frame from here on, so the early return below also frees a child that cannot be
  // started.
  Routine child = Routine::adopt(std::exchange(nested, {}));
  if (owner == nullptr || promise.world == nullptr) return false;
  RoutineHandle started = promise.world->startRoutine(*owner, std::move(child));
  // startRoutine has already run the child to its first wait. If the child finished by then, or
  // could not start, the parent goes on without suspending.
  if (!started || !promise.world->isRoutineRunning(started)) return false;
  promise.wait = WaitState::of(WaitKind::Routine);
  promise.wait.routineId = started.id;
  promise.wait.frame = promise.world->time().frameCount;
  return true;
}

bool Routine::promise_type::HandleWait::await_suspend(Handle) noexcept {
  if (promise.world == nullptr || !promise.world->isRoutineRunning(target)) return false;
  promise.wait = WaitState::of(WaitKind::Routine);
  promise.wait.routineId = target.id;
  promise.wait.frame = promise.world->time().frameCount;
  return true;
}

Routine::promise_type::SetWait Routine::promise_type::await_transform(WaitForSeconds w) {
  WaitState s = WaitState::of(WaitKind::ScaledSeconds);
  // At time 10.0 a wait of 0.5 ends at the first check that finds the time at 10.5 or more, in a
  // later frame.
  s.until = (world ? world->time().time : 0) + w.seconds;
  return {*this, std::move(s)};
}

Routine::promise_type::SetWait Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  WaitState s = WaitState::of(WaitKind::RealSeconds);
  s.until = (world ? world->time().realtimeSinceStartup : 0) + w.seconds;
  return {*this, std::move(s)};
}

Routine::promise_type::SetWait Routine::promise_type::await_transform(WaitUntil w) {
  WaitState s = WaitState::of(WaitKind::Until);
  s.predicate = std::move(w.predicate);
  return {*this, std::move(s)};
}

Routine::promise_type::SetWait Routine::promise_type::await_transform(WaitWhile w) {
  WaitState s = WaitState::of(WaitKind::While);
  s.predicate = std::move(w.predicate);
  return {*this, std::move(s)};
}

// ---- scheduler ------------------------------------------------------------------------------

RoutineHandle World::startRoutine(Component& owner, Routine routine) {
  if (!routine) return {};
  if (owner.destroyPending_ || !owner.gameObject().activeInHierarchy()) {
    logWarning("Routine couldn't be started because the object '{}' is inactive or destroyed",
               owner.gameObject().name());
    return {};  // the Routine's destructor frees the frame
  }
  Routine::Handle h = routine.release();
  auto& promise = h.promise();
  promise.world = this;
  promise.owner = &owner;
  promise.id = nextRoutineId_++;
  routines_.push_back({h, &owner, promise.id});
  resume(routines_.size() - 1);
  // Even if the body has already ended, its frame lives until compactRoutines, so the promise can
  // still be read.
  return {promise.id};
}

void World::resume(size_t slotIndex) {
  Routine::Handle h = routines_[slotIndex].handle;
  uint64_t id = routines_[slotIndex].id;
  // Resumes nest: when routine 1 starts routine 2, the field goes 0, 1, 2, 1, 0. Only at 0 does
  // compactRoutines erase slots, which is why slotIndex still fits after the resume.
  uint64_t outer = runningRoutine_;
  runningRoutine_ = id;
  h.resume();
  runningRoutine_ = outer;
  // The vector may have grown during the resume; find the slot again by position.
  RoutineSlot& slot = routines_[slotIndex];
  if (h.done()) {
    slot.dead = true;
    routinesDirty_ = true;
  }
}

void World::stopRoutine(RoutineHandle handle) {
  if (!handle) return;
  for (auto& slot : routines_)
    if (slot.id == handle.id && !slot.dead) {
      // Only a mark: a routine that stops itself still runs on to its next wait, and ticks pass it
      // over after that.
      slot.dead = true;
      routinesDirty_ = true;
    }
}

void World::stopRoutinesOf(const Component* owner) {
  if (owner == nullptr) return;
  for (auto& slot : routines_)
    if (slot.owner == owner && !slot.dead) {
      slot.dead = true;
      routinesDirty_ = true;
    }
}

bool World::isRoutineRunning(RoutineHandle handle) const {
  if (!handle) return false;
  for (const auto& slot : routines_)
    if (slot.id == handle.id) return !slot.dead;
  return false;
}

size_t World::runningRoutineCount() const {
  size_t n = 0;
  for (const auto& slot : routines_) n += slot.dead ? 0 : 1;
  return n;
}

bool World::waitSatisfied(const WaitState& wait) const {
  switch (wait.kind) {
    case WaitKind::NextFrame:
      return time_.frameCount > wait.frame;
    case WaitKind::ScaledSeconds:
      // The frame test makes even a wait of zero seconds last into the next frame.
      return time_.frameCount > wait.frame && time_.time >= wait.until;
    case WaitKind::RealSeconds:
      return time_.frameCount > wait.frame && time_.realtimeSinceStartup >= wait.until;
    case WaitKind::Until:
      // An empty predicate reads as false, so Until then holds until the routine is stopped, and
      // While ends at its first check.
      return wait.predicate && wait.predicate();
    case WaitKind::While:
      return !wait.predicate || !wait.predicate();
    case WaitKind::Routine:
      // A stopped or erased target counts as ended, so the waiter goes on in those cases as well.
      return !isRoutineRunning({wait.routineId});
    case WaitKind::Async:
      return wait.operation == nullptr || wait.operation->isDone();
    case WaitKind::EndOfFrame:
    case WaitKind::FixedStep:
      return true;
  }
  return true;
}

void World::tickRoutines(WaitKind phaseKind) {
  // Taken once: routines started during this pass have had their first run and are left for a
  // later pass.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineSlot& slot = routines_[i];
    if (slot.dead || slot.id == runningRoutine_) continue;
    const WaitState& wait = slot.handle.promise().wait;
    // The NextFrame pass serves every kind except the two that have a pass of their own.
    bool inPhase = phaseKind == WaitKind::NextFrame
                       ? (wait.kind != WaitKind::EndOfFrame && wait.kind != WaitKind::FixedStep)
                       : wait.kind == phaseKind;
    if (!inPhase) continue;
    if (!waitSatisfied(wait)) continue;
    resume(i);
  }
  compactRoutines();
}

void World::compactRoutines() {
  if (!routinesDirty_ || runningRoutine_ != 0) return;
  routinesDirty_ = false;
  std::erase_if(routines_, [](RoutineSlot& slot) {
    if (!slot.dead) return false;
    slot.handle.destroy();
    return true;
  });
}

}  // namespace engine
