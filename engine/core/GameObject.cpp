/*
 * Attaches components and turns changes of the active flag into hook calls across a subtree.
 * setActive() first refreshes the cached flags of all descendants and only then runs hooks, so a
 * hook sees the final state of the tree. Hooks may change that state again, which is why flags are
 * tested anew after each call.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(GameObjectKey, World& world, std::string name)
    : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Component* GameObject::addComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* raw = component.get();
  // Takes the dynamic type of the object, as the static type here is just Component.
  const std::type_index type = typeid(*raw);
  attach(std::move(component), type);
  return raw;
}

void GameObject::attach(std::unique_ptr<Component> component, std::type_index type) {
  Component* raw = component.get();
  // Owner, list and registry are set up before awake(), which may already use the owner or look
  // the component up.
  raw->owner_ = this;
  components_.push_back(std::move(component));
  world_->registerComponent(raw, type);
  if (building_ || !activeInHierarchy() || dead_) return;
  // Set before the call, so that setEnabled() used inside awake() does not start awake() a second
  // time.
  raw->awoken_ = true;
  raw->awake();
  // awake may have disabled, destroyed or deactivated it
  if (raw->enabled_ && !raw->destroyPending_ && activeInHierarchy() && !raw->enabledCalled_) {
    raw->enabledCalled_ = true;
    raw->onEnable();
  }
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active || dead_) return;
  activeSelf_ = active;
  Transform* parent = transform_->parent();
  bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy();
  bool was = activeInHierarchy_;
  refreshActiveInHierarchy(parentActive);
  // Under an inactive parent the effective state stays false, so only activeSelf_ changes and no
  // hooks run.
  if (was == activeInHierarchy_) return;
  if (activeInHierarchy_)
    activateComponents();
  else
    deactivateComponents();
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (Transform* child : transform_->children())
    child->gameObject().refreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::activateComponents() {
  if (building_ || dead_) return;
  // Index loops: a hook may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    // The raw pointer stays good if a hook adds a component and the vector reallocates; a
    // reference to the slot would not.
    Component* c = components_[i].get();
    if (c->destroyPending_ || !activeInHierarchy_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->awake();
    }
    if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
      c->enabledCalled_ = true;
      c->onEnable();
    }
  }
  auto& kids = transform_->children();
  for (size_t i = 0; i < kids.size(); ++i) {
    GameObject& child = kids[i]->gameObject();
    if (child.activeInHierarchy_) child.activateComponents();
  }
}

void GameObject::deactivateComponents() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    world_->stopRoutinesOf(c);
    // Components that never got onEnable(), such as disabled ones, get no onDisable() either.
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->onDisable();
    }
  }
  auto& kids = transform_->children();
  for (size_t i = 0; i < kids.size(); ++i) kids[i]->gameObject().deactivateComponents();
}

}  // namespace engine
