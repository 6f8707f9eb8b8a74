#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace engine {

class World;

// An asynchronous scene load. Progress climbs to 0.9 and holds there while activation is held.
class SceneLoadOperation : public AsyncOperation {
 public:
  // Advances with the frames (the scene is built when it switches), on no thread.
  explicit SceneLoadOperation(std::string scene)
      : AsyncOperation(false), sceneName_(std::move(scene)) {}
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return sceneName_; }
  // True when another load replaced this one before it was activated.
  bool dropped() const { return dropped_; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  bool dropped_ = false;
};

// The fixed table of scenes and the switch between them. A switch happens at the end of the
// frame: non-persistent objects are destroyed, then the builder makes the new scene's objects.
class SceneManager {
 public:
  // Builds the objects of a scene from its file; false when the file could not be used.
  using Builder =
      std::function<bool(World&, const std::string& sceneName, const std::string& file)>;

  explicit SceneManager(World& world) : world_(world) {}

  void registerScene(const std::string& name, const std::string& file) { files_[name] = file; }
  bool hasScene(const std::string& name) const { return files_.count(name) > 0; }
  void setBuilder(Builder builder) { builder_ = std::move(builder); }

  void loadScene(const std::string& name);
  std::shared_ptr<SceneLoadOperation> loadSceneAsync(const std::string& name);
  // Switches at once; for start-up and tests, never from inside a frame's update.
  bool loadSceneNow(const std::string& name);

  const std::string& activeSceneName() const { return activeName_; }
  int activeSceneId() const { return activeId_; }
  bool switchPending() const { return !pendingName_.empty() || pendingAsync_ != nullptr; }

  Event<const std::string&> sceneLoaded;

  // Called by the world in the last phase of a frame.
  void processPending();

 private:
  void dropHeldLoad();
  bool switchTo(const std::string& name);

  World& world_;
  std::map<std::string, std::string> files_;
  Builder builder_;
  std::string activeName_;
  int activeId_ = 0;
  int nextId_ = 1;
  std::string pendingName_;
  std::shared_ptr<SceneLoadOperation> pendingAsync_;
};

}  // namespace engine
