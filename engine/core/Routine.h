/*
 * Turns a C++20 coroutine into a routine that the world resumes as its waits are met. A co_await
 * in the body goes through one of the promise's await_transform overloads, whose awaiter leaves a
 * WaitState in promise.wait when the routine suspends; World reads that state to decide when to
 * resume. A Routine owns the coroutine frame until release() gives the handle away, which is how
 * World::startRoutine takes it over.
 */
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class World;

// What a suspended routine waits for; the world checks it once per frame in its phase.
enum class WaitKind : uint8_t {
  NextFrame,
  ScaledSeconds,
  RealSeconds,
  Until,
  While,
  Routine,
  Async,
  EndOfFrame,
  FixedStep,
};

struct WaitState {
  WaitKind kind = WaitKind::NextFrame;
  uint64_t frame = 0;  // frame in which the wait began
  // A point in time, not a duration, on the clock that `kind` selects.
  double until = 0;
  std::function<bool()> predicate;
  uint64_t routineId = 0;
  // Shares ownership, so the operation lives as long as the wait. It stays empty when co_await was
  // given a plain reference, and then something else must keep the operation alive until the wait
  // ends.
  std::shared_ptr<const AsyncOperation> heldOperation;
  const AsyncOperation* operation = nullptr;

  static WaitState of(WaitKind kind) {
    WaitState s;
    s.kind = kind;
    return s;
  }
};

// Identifies a running routine; empty (id 0) when the routine could not start.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// The waits a routine can `co_await`.
struct WaitNextFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

// A timed routine: a C++20 coroutine started on a component with Component::startRoutine.
// It runs at once up to its first wait and dies with its owner.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    WaitState wait;
    World* world = nullptr;
    Ref<Component> owner;
    uint64_t id = 0;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    // Holds the body back until World::startRoutine has filled in world, owner and id, which the
    // first co_await may already read.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Keeps the frame after the body ends, so the scheduler can ask done() and then destroy it;
    // without this stop the frame would free itself and leave the handle dangling.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    struct SetWait {
      promise_type& promise;
      WaitState state;
      bool await_ready() const noexcept { return false; }
      void await_suspend(Handle) noexcept;
      void await_resume() const noexcept {}
    };
    struct NestedWait {
      promise_type& promise;
      std::coroutine_handle<promise_type> nested;  // owned until started
      bool await_ready() const noexcept { return false; }
      // Answering false lets the waiting routine go on at once, for when there is nothing to wait
      // for.
      bool await_suspend(Handle) noexcept;
      void await_resume() const noexcept {}
    };
    struct HandleWait {
      promise_type& promise;
      RoutineHandle target;
      bool await_ready() const noexcept { return false; }
      bool await_suspend(Handle) noexcept;
      void await_resume() const noexcept {}
    };

    SetWait await_transform(WaitNextFrame) { return {*this, WaitState::of(WaitKind::NextFrame)}; }
    SetWait await_transform(std::nullptr_t) { return {*this, WaitState::of(WaitKind::NextFrame)}; }
    SetWait await_transform(WaitForSeconds w);
    SetWait await_transform(WaitForSecondsRealtime w);
    SetWait await_transform(WaitUntil w);
    SetWait await_transform(WaitWhile w);
    SetWait await_transform(WaitForEndOfFrame) {
      return {*this, WaitState::of(WaitKind::EndOfFrame)};
    }
    SetWait await_transform(WaitForFixedUpdate) {
      return {*this, WaitState::of(WaitKind::FixedStep)};
    }
    SetWait await_transform(const AsyncOperation& op) {
      WaitState s = WaitState::of(WaitKind::Async);
      s.operation = &op;
      return {*this, std::move(s)};
    }
    template <typename Op>
    requires std::is_base_of_v<AsyncOperation, Op> SetWait
    await_transform(const std::shared_ptr<Op>& op) {
      WaitState s = WaitState::of(WaitKind::Async);
      s.heldOperation = op;
      // May be null, which World::waitSatisfied takes as an operation that is done.
      s.operation = op.get();
      return {*this, std::move(s)};
    }
    NestedWait await_transform(Routine nested);
    HandleWait await_transform(RoutineHandle target) { return {*this, target}; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  explicit operator bool() const { return static_cast<bool>(handle_); }
  // The caller must now see that the frame is destroyed, or pass the handle to adopt(), which
  // makes a Routine its owner again.
  Handle release() { return std::exchange(handle_, {}); }
  static Routine adopt(Handle h) { return Routine(h); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

inline Routine::promise_type::NestedWait Routine::promise_type::await_transform(Routine nested) {
  // The handle is taken out of `nested`, whose destructor would otherwise destroy the frame the
  // awaiter is about to start.
  return {*this, nested.release()};
}

// Makes a routine from any callable that answers one, for code that stores routine factories.
using RoutineFactory = std::function<Routine()>;

}  // namespace engine
