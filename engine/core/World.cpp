/*
 * Drives the frame and owns the life of objects and components. A new component waits in added_
 * and toStart_ until a merge point puts it into behaviours_, the sorted list that the update
 * passes walk. Destruction has two steps: destroyNow and destroyComponentNow run the hooks and
 * mark things dead, and processDestroys later clears the lists and frees the memory. Hooks may
 * create, destroy or disable things while a loop runs, so the loops over components go by index
 * and test the flags again at each entry.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"

namespace engine {

namespace {
World* currentWorld = nullptr;  // the engine instance static facades reach
}

World* World::current() { return currentWorld; }

World::World() : scenes_(std::make_unique<SceneManager>(*this)) {
  previous_ = currentWorld;
  currentWorld = this;
}

World::~World() {
  // Objects go first: their onDestroy may still talk to systems.
  for (auto& o : objects_)
    if (!o->dead_ && o->transform_->parent() == nullptr) destroyNow(*o);
  for (auto& slot : routines_)
    if (slot.handle) slot.handle.destroy();
  routines_.clear();
  objects_.clear();
  componentGraveyard_.clear();
  for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it) systems_.erase(*it);
  if (currentWorld == this) currentWorld = previous_;
}

GameObject* World::createObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(GameObjectKey{}, *this, std::move(name));
  GameObject* raw = object.get();
  raw->serial_ = nextSerial_++;
  raw->sceneId_ = scenes_->activeSceneId();
  raw->building_ = buildDepth_ > 0;
  objects_.push_back(std::move(object));
  if (raw->building_) built_.push_back(raw);
  raw->transform_ = raw->addComponent<Transform>();
  if (parent != nullptr) {
    // Linked directly rather than through setParent: the local placement stays as it is, and with
    // only a Transform there are no other components to activate.
    raw->transform_->parent_ = parent;
    parent->children_.push_back(raw->transform_);
    raw->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
  }
  return raw;
}

void World::registerComponent(Component* component, std::type_index type) {
  component->serial_ = nextSerial_++;
  auto it = priorities_.find(type);
  component->priority_ = it == priorities_.end() ? 0 : it->second;
  component->registered_ = true;
  added_.push_back(component);
  toStart_.push_back(component);
}

void World::setUpdatePriority(std::type_index type, int priority) {
  priorities_[type] = priority;
  auto apply = [&](Component* c) {
    // Matches the exact type only; a class derived from it keeps its own priority.
    if (std::type_index(typeid(*c)) == type) c->priority_ = priority;
  };
  for (Component* c : behaviours_) apply(c);
  for (Component* c : added_) apply(c);
  // Sorting while a pass walks the list by index would skip some components and repeat others.
  orderDirty_ = true;
  if (passDepth_ == 0) mergeAddedComponents();
}

void World::mergeAddedComponents() {
  if (added_.empty() && !orderDirty_) return;
  orderDirty_ = false;
  for (Component* c : added_)
    if (!c->destroyPending_) behaviours_.push_back(c);
  added_.clear();
  std::stable_sort(behaviours_.begin(), behaviours_.end(), [](Component* a, Component* b) {
    // Serial numbers break ties: priority -5 with serial 9 comes before priority 0 with serial 3,
    // which comes before priority 0 with serial 7.
    return a->priority_ != b->priority_ ? a->priority_ < b->priority_ : a->serial_ < b->serial_;
  });
}

void World::beginBuild() { ++buildDepth_; }

void World::endBuild() {
  // Nested builds are counted, and only the outermost end runs the hooks; an end without a begin
  // is ignored.
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  std::vector<GameObject*> built;
  // Taken out first, since an awake may run a build of its own that fills built_ again.
  built.swap(built_);
  for (GameObject* o : built) o->building_ = false;
  for (GameObject* o : built) {
    if (o->dead_ || !o->activeInHierarchy()) continue;
    runAwakeAndEnable(*o);
  }
}

void World::runAwakeAndEnable(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->destroyPending_ || !object.activeInHierarchy()) continue;
    if (!c->awoken_) {
      // Set before the call, so entering this function again from inside awake doesn't run the
      // hook twice.
      c->awoken_ = true;
      c->awake();
    }
    if (c->enabled_ && !c->enabledCalled_ && object.activeInHierarchy()) {
      c->enabledCalled_ = true;
      c->onEnable();
    }
  }
}

void World::dontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  Transform* root = &object->transform();
  while (root->parent() != nullptr) root = root->parent();
  // A scene switch tests only roots, so the mark has to sit there; the whole tree then stays.
  root->gameObject().persistent_ = true;
}

void World::destroy(GameObject* object) {
  if (object == nullptr || object->dead_ || object->destroyPending_) return;
  // The object stays alive and its hooks wait until processDestroys; this flag keeps it from being
  // queued twice.
  object->destroyPending_ = true;
  destroyQueue_.push_back(object);
}

void World::destroy(Component* component) {
  if (component == nullptr || component->destroyPending_) return;
  if (dynamic_cast<Transform*>(component) != nullptr) {
    logWarning("A Transform cannot be destroyed on its own; destroy its object instead");
    return;
  }
  component->destroyPending_ = true;
  componentDestroyQueue_.push_back(component);
}

void World::destroyImmediate(GameObject* object) {
  if (object == nullptr || object->dead_) return;
  destroyNow(*object);
}

void World::destroyImmediate(Component* component) {
  if (component == nullptr || component->owner_ == nullptr) return;
  if (dynamic_cast<Transform*>(component) != nullptr) return;
  component->destroyPending_ = true;
  destroyComponentNow(*component);
}

void World::destroyNow(GameObject& object) {
  if (object.dead_) return;
  object.destroyPending_ = true;
  // Enabled components all get onDisable before the first onDestroy runs, and the object's own
  // hooks come before those of its children.
  bool wasActive = object.activeInHierarchy_;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    stopRoutinesOf(c);
    if (wasActive && c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->onDisable();
    }
  }
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    c->destroyPending_ = true;
    if (c->awoken_) c->onDestroy();
  }
  // Children die with their parent; copy since each removes itself from the list.
  std::vector<Transform*> kids = object.transform_->children_;
  for (Transform* child : kids) destroyNow(child->gameObject());
  if (Transform* parent = object.transform_->parent_) {
    std::erase(parent->children_, object.transform_);
    object.transform_->parent_ = nullptr;
  }
  for (auto& c : object.components_) {
    // Stopped a second time because onDisable or onDestroy may have started new routines.
    stopRoutinesOf(c.get());
    c->invalidate();
  }
  object.dead_ = true;
  object.invalidate();
  anyDead_ = true;
}

void World::destroyComponentNow(Component& component) {
  GameObject* owner = component.owner_;
  if (owner == nullptr) return;
  stopRoutinesOf(&component);
  if (component.enabledCalled_) {
    component.enabledCalled_ = false;
    component.onDisable();
  }
  if (component.awoken_) component.onDestroy();
  component.invalidate();
  auto& list = owner->components_;
  // Looked up only now, since the hooks above may have added or removed components and moved the
  // entries.
  auto it = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<Component>& c) {
    return c.get() == &component;
  });
  if (it != list.end()) {
    // The memory is kept until processDestroys, as the update lists may still point to the
    // component and one of its methods may be running.
    componentGraveyard_.push_back(std::move(*it));
    list.erase(it);
  }
  anyDead_ = true;
}

GameObject* World::find(std::string_view nameOrPath) const {
  auto slash = nameOrPath.find('/');
  std::string_view first = nameOrPath.substr(0, slash);
  for (const auto& o : objects_) {
    if (o->isDestroyed() || !o->activeInHierarchy()) continue;
    if (slash == std::string_view::npos) {
      if (o->name() == nameOrPath) return o.get();
      continue;
    }
    // A path must start at a root. For "HUD/Health", a root HUD without an active Health is passed
    // over and the next HUD is tried.
    if (o->transform_->parent() != nullptr || o->name() != first) continue;
    if (Transform* t = o->transform_->find(nameOrPath.substr(slash + 1)))
      if (t->gameObject().activeInHierarchy()) return &t->gameObject();
  }
  return nullptr;
}

size_t World::liveObjectCount() const {
  return static_cast<size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->dead_; }));
}

void World::addPhaseHook(Phase phase, std::function<void()> hook) {
  hooks_[static_cast<int>(phase)].push_back(std::move(hook));
}

void World::runHooks(Phase phase) {
  auto& hooks = hooks_[static_cast<int>(phase)];
  // Only the hooks there when the phase began: one added meanwhile waits for the next frame.
  const size_t count = hooks.size();
  for (size_t i = 0; i < count; ++i) hooks[i]();
}

void World::runStarts() {
  mergeAddedComponents();
  // Index loop: a start may create components that start in this same phase.
  size_t keep = 0;
  for (size_t i = 0; i < toStart_.size(); ++i) {
    Component* c = toStart_[i];
    if (c->destroyPending_ || c->started_) continue;
    if (!c->awoken_ || !c->isActiveAndEnabled()) {
      // Components not yet awake or enabled move to the front and wait for a later frame: from [A,
      // B, C] with B disabled, only B stays. keep never passes i, so no unread entry is
      // overwritten.
      toStart_[keep++] = c;
      continue;
    }
    c->started_ = true;
    c->start();
  }
  toStart_.resize(keep);
  mergeAddedComponents();
}

namespace {
std::int64_t toFlicks(double seconds, double perSecond) {
  // Rounding absorbs float error: 0.02f is slightly under 0.02, yet gives exactly 14,112,000
  // flicks.
  return static_cast<std::int64_t>(std::llround(seconds * perSecond));
}
}  // namespace

void World::resetLevelClock() {
  levelFlicks_ = 0;
  time_.timeSinceLevelLoad = 0;
}

void World::runFixedSteps() {
  const std::int64_t step = toFlicks(time_.fixedDeltaTime, kFlicksPerSecond);
  // A step of zero or less would never catch up, and the loop below would not end.
  if (step <= 0) return;
  // The remainder carries over: a 1/60 s frame adds 11,760,000 flicks, so with a 0.02 s step the
  // first frame from zero runs none, and the second, at 23,520,000, runs one and leaves 9,408,000.
  while (fixedFlicks_ + step <= timeFlicks_) {
    fixedFlicks_ += step;
    time_.fixedTime = static_cast<double>(fixedFlicks_) / kFlicksPerSecond;
    mergeAddedComponents();
    ++passDepth_;
    for (size_t i = 0; i < behaviours_.size(); ++i) {
      Component* c = behaviours_[i];
      if (c->started_ && c->isActiveAndEnabled()) c->fixedUpdate();
    }
    --passDepth_;
    runHooks(Phase::FixedStep);
    tickRoutines(WaitKind::FixedStep);
  }
}

void World::step(double realDelta) {
  // Written this way so that NaN becomes 0 too; a plain test for less than zero would let it
  // through.
  if (!(realDelta >= 0)) realDelta = 0;
  time_.unscaledDeltaTime = static_cast<float>(realDelta);
  // The clamp limits game time only. With the default maximum, a stall of 2 s at time scale 0.5
  // gives a deltaTime of about 0.167 while the real clocks move on by 2.
  const double clamped = std::min<double>(realDelta, time_.maximumDeltaTime);
  const double scaled = clamped * time_.timeScale;
  time_.deltaTime = static_cast<float>(scaled);
  // The real clocks already summed the double real step; callers time intervals on them.
  time_.realtimeSinceStartup += realDelta;
  time_.unscaledTime += realDelta;
  const std::int64_t scaledFlicks = toFlicks(scaled, kFlicksPerSecond);
  timeFlicks_ += scaledFlicks;
  levelFlicks_ += scaledFlicks;
  time_.time = static_cast<double>(timeFlicks_) / kFlicksPerSecond;
  time_.timeSinceLevelLoad = static_cast<double>(levelFlicks_) / kFlicksPerSecond;
  ++time_.frameCount;

  runHooks(Phase::PlatformEvents);
  dispatcher_.drain();
  runFixedSteps();
  runStarts();

  ++passDepth_;
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Component* c = behaviours_[i];
    if (c->started_ && c->enabled_ && !c->destroyPending_ && c->owner_->activeInHierarchy_)
      c->update();
  }
  --passDepth_;
  tickRoutines(WaitKind::NextFrame);
  runHooks(Phase::Animators);
  // Components created during update join the list here, but started_ holds them back from
  // lateUpdate until their start has run in a later frame.
  mergeAddedComponents();
  ++passDepth_;
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Component* c = behaviours_[i];
    if (c->started_ && c->enabled_ && !c->destroyPending_ && c->owner_->activeInHierarchy_)
      c->lateUpdate();
  }
  --passDepth_;
  runHooks(Phase::Tweens);
  runHooks(Phase::Render);
  tickRoutines(WaitKind::EndOfFrame);
  processDestroys();
  scenes_->processPending();
}

void World::processDestroys() {
  // Destroys requested by onDestroy handlers run in the same pass.
  for (size_t i = 0; i < componentDestroyQueue_.size(); ++i)
    destroyComponentNow(*componentDestroyQueue_[i]);
  componentDestroyQueue_.clear();
  for (size_t i = 0; i < destroyQueue_.size(); ++i) destroyNow(*destroyQueue_[i]);
  destroyQueue_.clear();
  for (size_t i = 0; i < componentDestroyQueue_.size(); ++i)
    destroyComponentNow(*componentDestroyQueue_[i]);
  componentDestroyQueue_.clear();
  compactRoutines();
  if (!anyDead_) return;
  anyDead_ = false;
  auto dead = [](Component* c) { return c->destroyPending_; };
  // The lists are cleaned while the components still exist, because the test reads them; only then
  // is the memory freed.
  std::erase_if(behaviours_, dead);
  std::erase_if(added_, dead);
  std::erase_if(toStart_, dead);
  componentGraveyard_.clear();
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->dead_; });
}

void World::destroyAllForSceneSwitch() {
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject& o = *objects_[i];
    // Children go with their root. Hooks may append new objects, and the loop reaches those too,
    // sparing the ones that are persistent.
    if (o.dead_ || o.persistent_ || o.transform_->parent() != nullptr) continue;
    destroyNow(o);
  }
  destroyQueue_.clear();
  processDestroys();
}

void World::setApplicationPaused(bool paused) {
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject& o = *objects_[i];
    if (o.isDestroyed() || !o.activeInHierarchy()) continue;
    for (size_t j = 0; j < o.components_.size(); ++j) {
      Component* c = o.components_[j].get();
      if (c->enabled_ && c->awoken_ && !c->destroyPending_) c->onApplicationPause(paused);
    }
  }
  applicationPaused.raise(paused);
}

void World::shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject& o = *objects_[i];
    if (o.isDestroyed()) continue;
    for (size_t j = 0; j < o.components_.size(); ++j) {
      Component* c = o.components_[j].get();
      // Inactive and disabled components are told as well, as long as they have been awoken;
      // nothing is destroyed here.
      if (c->awoken_ && !c->destroyPending_) c->onApplicationQuit();
    }
  }
  quitting.raise();
}

}  // namespace engine
