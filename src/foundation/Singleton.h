#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

// The careful singleton: a locked getter, a quit flag and a duplicate check.
// Once any instance is destroyed the getter answers none for the rest of the run.
template <typename T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (isQuitting) {
      engine::logWarning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
          "returning null.",
          engine::readableTypeName(typeid(T)));
      return nullptr;
    }
    std::lock_guard lock(instanceLock);
    if (!instance) {
      engine::World* world = engine::World::current();
      if (world == nullptr) return nullptr;
      std::vector<T*> found;
      world->findObjectsOfType<T>(found);
      instance = found.empty() ? nullptr : found.front();
      if (found.size() > 1) {
        engine::logError(
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopening the scene might fix it.");
        return instance.get();
      }
      if (!instance) {
        const std::string name = "(singleton) " + engine::readableTypeName(typeid(T));
        engine::GameObject* object = world->createObject(name);
        T* made = object->addComponent<T>();
        instance = made;
        made->OnInstanceCreated();
        world->dontDestroyOnLoad(object);
        engine::logInfo(
            "[Singleton] An instance of {} is needed in the scene, so '{}' was created and made "
            "persistent.",
            engine::readableTypeName(typeid(T)), name);
      } else {
        engine::logInfo("[Singleton] Using instance already created: {}",
                        instance->gameObject().name());
        world->dontDestroyOnLoad(&instance->gameObject());
      }
    }
    return instance.get();
  }

  virtual void OnInstanceCreated() {}

  // A fresh program state for tests that run several worlds in one process.
  static void ResetForTests() {
    isQuitting = false;
    instance = nullptr;
  }

  void awake() override { instance = static_cast<T*>(this); }
  void onDestroy() override { isQuitting = true; }

 protected:
  static inline engine::Ref<T> instance;
  static inline std::mutex instanceLock;
  static inline bool isQuitting = false;
};

// The light singleton: no lock, no messages; a second instance removes its own component.
template <typename T>
class SingletonComponent : public engine::Component {
 public:
  static T* Instance() {
    if (!instance) {
      engine::World* world = engine::World::current();
      if (world == nullptr) return nullptr;
      instance = world->findObjectOfType<T>();
      if (!instance) {
        engine::GameObject* object = world->createObject(engine::readableTypeName(typeid(T)));
        instance = object->addComponent<T>();
      }
      if (instance) world->dontDestroyOnLoad(&instance->gameObject());
    }
    return instance.get();
  }

  bool KeepIfInstance() {
    if (Instance() == this) return true;
    world().destroy(this);
    return false;
  }

  // Subclasses extend this and call it first; a removed duplicate reads isDestroyed().
  void awake() override { KeepIfInstance(); }

  static void ResetForTests() { instance = nullptr; }

 protected:
  static inline engine::Ref<T> instance;
};

}  // namespace game
