#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/input/Touch.h"

namespace engine {

// Touches, keys, mouse and typed text of the current frame. Each frame, in the platform-events
// phase, the previous frame's state ages (began -> stationary, ended touches go) and then every
// source (the SDL event pump, a scripted input) feeds what happened since; `updated` is raised
// after that, so the UI sees this frame's state.
class Input : public WorldSystem {
 public:
  using Source = std::function<void(Input&)>;

  explicit Input(World& world);
  static Input& of(World& world) { return world.system<Input>(); }

  uint64_t addSource(Source source);
  void removeSource(uint64_t id);
  Event<> updated;

  // Feeding (sources and tests). A touch pressed and released within one frame shows as began
  // this frame and ended the next, so no tap is lost.
  void pressTouch(int id, Vector2 position);
  void moveTouch(int id, Vector2 position);
  void releaseTouch(int id, Vector2 position);
  void cancelTouch(int id);
  void pressKey(KeyCode key);
  void releaseKey(KeyCode key);
  void typeText(std::string_view utf8);
  // The mouse is touch 0.
  void pressMouse(Vector2 position);
  void moveMouse(Vector2 position);
  void releaseMouse(Vector2 position);

  size_t touchCount() const { return touches_.size(); }
  const Touch& getTouch(size_t index) const { return touches_[index]; }
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* findTouch(int id) const;
  bool touchSupported() const { return true; }

  bool getKeyDown(KeyCode key) const;
  bool getKey(KeyCode key) const;
  bool getKeyUp(KeyCode key) const;
  // Escape (or the Android back key) went down this frame.
  bool backPressed() const;

  // Button 0 only; other buttons are not tracked.
  bool getMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
  bool getMouseButton(int button) const { return button == 0 && mouseHeld_; }
  bool getMouseButtonUp(int button) const { return button == 0 && mouseUp_; }
  Vector2 mousePosition() const { return mousePosition_; }

  // UTF-8 text typed this frame.
  const std::string& inputString() const { return text_; }
  // Files dropped on the window this frame (paths as the desktop gave them).
  void dropFile(std::string path) { dropped_.push_back(std::move(path)); }
  const std::vector<std::string>& droppedFiles() const { return dropped_; }

  // Ages the state and runs the sources; the world does this each frame.
  void beginFrame();

 private:
  struct SourceEntry {
    uint64_t id;
    Source source;
  };
  struct Pending {
    int id;
    Vector2 position;
  };
  Touch* find(int id);
  double now() const;

  World& world_;
  std::vector<SourceEntry> sources_;
  uint64_t nextSourceId_ = 1;
  std::vector<Touch> touches_;
  std::vector<Pending> endNextFrame_;
  std::vector<KeyCode> held_, down_, up_;
  std::string text_;
  std::vector<std::string> dropped_;
  Vector2 mousePosition_;
  bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
};

}  // namespace engine
