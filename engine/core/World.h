#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

// Engine modules (input, audio, tweens, rendering, ...) attach one system each to the world.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
};

// Phases of a frame that engine modules hook into, in the order they run.
enum class Phase {
  PlatformEvents,  // input, window, pause
  FixedStep,       // after each fixed update: trigger contacts
  Animators,
  Tweens,
  Render,
  Count,
};

// The running engine: objects, components, frame loop, routines, scenes and time.
// One frame, in order: platform events -> dispatcher -> fixed steps (fixed updates, contacts,
// fixed-step waits) -> start -> update -> routines -> animators -> late update -> tweens ->
// render -> end-of-frame waits -> destroys -> pending scene switch.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the running program (or test) made; static facades of the game reach it here.
  static World* current();

  GameObject* createObject(std::string name = "GameObject", Transform* parent = nullptr);
  void destroy(GameObject* object);
  void destroy(Component* component);
  void destroyImmediate(GameObject* object);
  void destroyImmediate(Component* component);
  void dontDestroyOnLoad(GameObject* object);

  // Scene and template builders make objects whose hooks run together when the build ends.
  void beginBuild();
  void endBuild();

  template <typename T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (o->isDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
      if (auto* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  template <typename T>
  void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (o->isDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
      o->getComponents<T>(out);
    }
  }
  // An active object by name, or by a path from a root object ("HUD/Health").
  GameObject* find(std::string_view nameOrPath) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t liveObjectCount() const;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Dispatcher& dispatcher() { return dispatcher_; }
  PlatformFlags& flags() { return flags_; }
  SceneManager& scenes() { return *scenes_; }

  // The system of type T attached to this world, made on first use with T(World&).
  template <typename T>
  T& system() {
    auto it = systems_.find(typeid(T));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    systems_.emplace(typeid(T), std::move(made));
    systemOrder_.push_back(typeid(T));
    return ref;
  }
  template <typename T>
  T* findSystem() {
    auto it = systems_.find(typeid(T));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Types with a lower priority update first; equal priorities keep creation order. A change
  // made while the update passes walk the list takes effect at the next merge point, so that
  // frame no component updates twice or not at all.
  template <typename T>
  void setUpdatePriority(int priority) {
    setUpdatePriority(typeid(T), priority);
  }
  void setUpdatePriority(std::type_index type, int priority);

  void addPhaseHook(Phase phase, std::function<void()> hook);

  // Runs one frame; `realDelta` is the real time since the previous frame in seconds.
  void step(double realDelta);

  RoutineHandle startRoutine(Component& owner, Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopRoutinesOf(const Component* owner);
  bool isRoutineRunning(RoutineHandle handle) const;
  size_t runningRoutineCount() const;

  void setApplicationPaused(bool paused);
  Event<bool> applicationPaused;
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Calls onApplicationQuit on every live component; the owner calls it once before exit.
  void shutdown();
  Event<> quitting;

  // Operations made in this world whose work runs beside the frames and has not finished:
  // what a run that steps faster than real time waits for in real time.
  int unfinishedBesideFrames() const { return unfinishedBesideFrames_->load(); }

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  friend struct Routine::promise_type;
  friend class AsyncOperation;

  struct RoutineSlot {
    Routine::Handle handle;
    Component* owner;
    uint64_t id;
    bool dead = false;
  };

  void registerComponent(Component* component, std::type_index type);
  void runAwakeAndEnable(GameObject& object);
  void destroyNow(GameObject& object);
  void destroyComponentNow(Component& component);
  void mergeAddedComponents();
  void runStarts();
  void runHooks(Phase phase);
  void runFixedSteps();
  void tickRoutines(WaitKind phaseKind);
  bool waitSatisfied(const WaitState& wait) const;
  void resume(size_t slotIndex);
  void compactRoutines();
  void processDestroys();
  void destroyAllForSceneSwitch();
  uint64_t routineState(uint64_t id) const;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<Component*> behaviours_;  // update order
  std::vector<Component*> added_;
  std::vector<Component*> toStart_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<GameObject*> built_;
  int buildDepth_ = 0;
  bool anyDead_ = false;

  std::vector<RoutineSlot> routines_;
  uint64_t nextRoutineId_ = 1;
  uint64_t runningRoutine_ = 0;
  bool routinesDirty_ = false;

  std::unordered_map<std::type_index, int> priorities_;
  std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
  std::vector<std::type_index> systemOrder_;
  // A deque: a hook may add another (a system made on first use from a click) while its phase
  // runs; the running hook must not move, and the new one runs from the next frame.
  std::deque<std::function<void()>> hooks_[static_cast<int>(Phase::Count)];
  int passDepth_ = 0;        // above zero while a pass walks behaviours_
  bool orderDirty_ = false;  // a priority changed during a pass; the next merge sorts

  // The clocks count flicks (1/705,600,000 s), in which 1/60, 1/50, 1/30 s and the 0.02 s fixed
  // step are whole numbers, so 120 frames of 1/60 s read exactly 2.0 and a beat there lands on
  // its frame. Summing each frame's float step drifted (1.99999998).
  static constexpr double kFlicksPerSecond = 705'600'000.0;
  std::int64_t timeFlicks_ = 0;
  std::int64_t levelFlicks_ = 0;
  std::int64_t fixedFlicks_ = 0;
  void resetLevelClock();

  Time time_;
  Random random_;
  Dispatcher dispatcher_;
  PlatformFlags flags_;
  std::unique_ptr<SceneManager> scenes_;
  uint64_t nextSerial_ = 1;
  bool quitRequested_ = false;
  std::shared_ptr<std::atomic<int>> unfinishedBesideFrames_ = std::make_shared<std::atomic<int>>(0);
  bool shutDown_ = false;
  World* previous_ = nullptr;
};

inline World& Component::world() const { return owner_->world(); }

}  // namespace engine
