/*
 * Queues scene loads and carries out the switch. loadScene and loadSceneAsync only record a
 * request once the name is known, and processPending acts on it later, while loadSceneNow goes
 * straight to switchTo. A newer accepted request replaces the one before, whether that was a plain
 * name or a held operation.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
constexpr float kProgressStep = 0.3f;
constexpr float kHeldProgress = 0.9f;
}  // namespace

void SceneManager::dropHeldLoad() {
  if (pendingAsync_ == nullptr) return;
  logInfo("Scene load of '{}' replaced by another load", pendingAsync_->sceneName());
  // Set before finish(), so an operation that reads as finished already reads as dropped too.
  pendingAsync_->dropped_ = true;
  pendingAsync_->finish();
  pendingAsync_.reset();
}

void SceneManager::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    logError("Scene '{}' couldn't be loaded because it is not in the scene table", name);
    return;
  }
  dropHeldLoad();
  pendingName_ = name;
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>(name);
  if (!hasScene(name)) {
    logError("Scene '{}' couldn't be loaded because it is not in the scene table", name);
    op->dropped_ = true;
    op->finish();
    return op;
  }
  dropHeldLoad();
  pendingName_.clear();
  pendingAsync_ = op;
  return op;
}

bool SceneManager::loadSceneNow(const std::string& name) {
  if (!hasScene(name)) {
    logError("Scene '{}' couldn't be loaded because it is not in the scene table", name);
    return false;
  }
  dropHeldLoad();
  pendingName_.clear();
  return switchTo(name);
}

void SceneManager::processPending() {
  if (!pendingName_.empty()) {
    std::string name;
    // Emptied before the switch, so a load requested by the new scene's awake hooks is kept for
    // the next call.
    name.swap(pendingName_);
    switchTo(name);
    return;
  }
  if (pendingAsync_ == nullptr) return;
  auto& op = *pendingAsync_;
  if (op.progress() < kHeldProgress) {
    // From 0 the progress goes 0.3, 0.6, 0.9, so the switch comes on the fourth call at the
    // earliest.
    op.setProgress(std::min(kHeldProgress, op.progress() + kProgressStep));
    return;
  }
  if (!op.allowSceneActivation) return;
  auto keep = pendingAsync_;
  pendingAsync_.reset();
  switchTo(keep->sceneName());
  keep->finish();
}

bool SceneManager::switchTo(const std::string& name) {
  world_.destroyAllForSceneSwitch();
  activeName_ = name;
  // Taken before the build, since createObject stamps new objects with the active id.
  activeId_ = nextId_++;
  world_.resetLevelClock();
  bool ok = true;
  if (builder_) {
    world_.beginBuild();
    ok = builder_(world_, name, files_[name]);
    world_.endBuild();
  } else {
    logError("No scene builder is set; scene '{}' starts empty", name);
    ok = false;
  }
  sceneLoaded.raise(name);
  return ok;
}

}  // namespace engine
