#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

// What a scripted step does; positions are screen pixels.
struct ScriptedStep {
  enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, Text };
  Kind kind = Kind::TouchDown;
  int touchId = 0;
  Vector2 position;
  KeyCode key = 0;
  std::string text;
};

// Input for headless runs and tests: steps queued for a frame number (world frame count) or a
// time (real seconds since start-up), fed to Input in the frame they fall due.
class ScriptedInput : public WorldSystem {
 public:
  explicit ScriptedInput(World& world);
  ~ScriptedInput() override;
  static ScriptedInput& of(World& world) { return world.system<ScriptedInput>(); }

  void atFrame(uint64_t frame, ScriptedStep step);
  void atTime(double seconds, ScriptedStep step);

  // Down at `frame`, up `holdFrames` later (at least one).
  void tap(uint64_t frame, Vector2 position, int touchId = 0, uint64_t holdFrames = 1);
  // Down at `frame`, moved in `steps` frames to `to`, up the frame after.
  void drag(uint64_t frame, Vector2 from, Vector2 to, int steps = 4, int touchId = 0);
  void keyPress(uint64_t frame, KeyCode key);
  void text(uint64_t frame, std::string utf8);

  size_t pending() const { return queue_.size(); }

 private:
  struct Entry {
    bool byTime;
    uint64_t frame;
    double seconds;
    ScriptedStep step;
  };
  void feed(Input& input);

  World& world_;
  uint64_t sourceId_ = 0;
  std::vector<Entry> queue_;
};

}  // namespace engine
