#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct Time;
class Collider;
struct PointerEventData;
class Fields;

// "HealthBar" for game::HealthBar: the type's name without namespaces.
std::string readableTypeName(const std::type_info& type);

// Base of everything attached to a game object. Hooks run on the main thread in the order the
// world documents: awake inside addComponent (already findable), onEnable, start before the
// first update, then update / fixedUpdate / lateUpdate each frame.
class Component : public Object {
 public:
  ~Component() override = default;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationQuit() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onPointerClick(PointerEventData& /*event*/) {}
  virtual void onPointerDown(PointerEventData& /*event*/) {}
  virtual void onPointerUp(PointerEventData& /*event*/) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  bool isActiveAndEnabled() const;
  bool isDestroyed() const { return destroyPending_; }

  template <typename T>
  T* getComponent() const;
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* getComponentInParent() const;

  // Starts a routine owned by this component; it runs at once up to its first wait.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();
  bool isRoutineRunning(RoutineHandle handle) const;

  // Declares the fields that scene files set and instantiate copies; derived types call
  // their base's fields first.
  virtual void fields(Fields& /*f*/) {}

  // The type name the serializer registered, or a readable fallback.
  virtual std::string typeName() const;

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner_ = nullptr;
  uint64_t serial_ = 0;
  int priority_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
  bool destroyPending_ = false;
  bool registered_ = false;
};

}  // namespace engine
