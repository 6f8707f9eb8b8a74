/*
 * Defines the scene node that owns its components and answers lookups on itself, its descendants
 * and its ancestors. Both ways of adding a component end in attach(), which registers it with the
 * world and may run its first hooks. Lookups skip components waiting to be destroyed, though these
 * stay in the list. World, Transform and Component are friends because they share the lifecycle
 * flags kept here.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// Only the world makes game objects.
class GameObjectKey {
  friend class World;
  // Private, so the GameObject constructor can be public for helpers such as std::make_unique and
  // still demand a key that World alone can create.
  GameObjectKey() = default;
};

// A node of a scene: a name, an active flag, a transform and components.
// Objects are made by World::createObject and owned by the world.
class GameObject : public Object {
 public:
  GameObject(GameObjectKey, World& world, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  std::string tag;
  int layer = 0;

  bool activeSelf() const { return activeSelf_; }
  // A dead object reads as inactive even if the cached flag is still true.
  bool activeInHierarchy() const { return activeInHierarchy_ && !dead_; }
  void setActive(bool active);
  // Turns true as soon as destruction is pending, while activeInHierarchy() can still be true.
  bool isDestroyed() const { return dead_ || destroyPending_; }

  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }
  int sceneId() const { return sceneId_; }

  template <typename T, typename... Args>
  T* addComponent(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = made.get();
    // On an active object awake() and onEnable() run inside this call, so whatever they need must
    // come through the constructor arguments, not be set on the returned pointer.
    attach(std::move(made), typeid(T));
    return raw;
  }
  // Adds a component made elsewhere (the serializer builds components by type name).
  Component* addComponent(std::unique_ptr<Component> component);

  template <typename T>
  T* getComponent() const {
    // dynamic_cast lets T be a base class or interface; with several matches, the one added first
    // wins.
    for (const auto& c : components_)
      if (!c->destroyPending_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  void getComponents(std::vector<T*>& out) const {
    // Appends to the list without clearing it, which lets getComponentsInChildren() collect a
    // whole subtree in one vector.
    for (const auto& c : components_)
      if (!c->destroyPending_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const {
    // An inactive object ends the search for its whole branch. Otherwise the order is depth first,
    // with an object's own components before its children's.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    getComponents<T>(out);
    for (Transform* child : transform_->children())
      child->gameObject().getComponentsInChildren<T>(out, includeInactive);
  }
  template <typename T>
  T* getComponentInParent() const {
    // The walk starts at this object, not its parent, and does not look at active flags.
    for (const GameObject* o = this; o != nullptr;
         o = o->transform_->parent() ? &o->transform_->parent()->gameObject() : nullptr)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  void attach(std::unique_ptr<Component> component, std::type_index type);
  void refreshActiveInHierarchy(bool parentActive);
  void activateComponents();
  void deactivateComponents();

  World* world_;
  std::string name_;
  // Null until set after construction; transform() and the hierarchy walks dereference it
  // unchecked.
  Transform* transform_ = nullptr;
  // Held by unique_ptr so that components keep their address when the vector grows and raw
  // pointers to them stay valid.
  std::vector<std::unique_ptr<Component>> components_;
  uint64_t serial_ = 0;
  int sceneId_ = 0;
  bool activeSelf_ = true;
  // Cached: activeSelf_ combined with the parent's effective state, renewed for the whole subtree
  // by refreshActiveInHierarchy().
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool dead_ = false;
  bool persistent_ = false;
  bool building_ = false;  // made by a scene or template load; hooks run when the load ends
};

// These Component templates are defined here because they need the complete GameObject, which
// Component.h only declares.
template <typename T>
T* Component::getComponent() const {
  return owner_->getComponent<T>();
}
template <typename T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return owner_->getComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::getComponentInParent() const {
  return owner_->getComponentInParent<T>();
}

}  // namespace engine
