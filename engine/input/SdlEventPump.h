#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

// Drains the SDL event queue each frame as an Input source: mouse (as touch 0), fingers, keys
// and text to Input; focus lost or minimised pauses the application, regained resumes it;
// quit asks the world to quit; size changes go to `onResize` (drawable pixels).
class SdlEventPump {
 public:
  SdlEventPump(World& world, std::function<void(int, int)> onResize);
  ~SdlEventPump();
  SdlEventPump(const SdlEventPump&) = delete;
  SdlEventPump& operator=(const SdlEventPump&) = delete;

  // Screen size for the normalised finger positions SDL reports.
  void setScreenSize(int width, int height);
  void handle(const SDL_Event& event, Input& input);

 private:
  int fingerId(SDL_FingerID finger, bool create);
  void setPaused(bool paused);

  World& world_;
  std::function<void(int, int)> onResize_;
  uint64_t sourceId_ = 0;
  int width_ = 540, height_ = 960;
  std::unordered_map<SDL_FingerID, int> fingers_;
  int nextFinger_ = 1;
  bool paused_ = false;
};

}  // namespace engine
