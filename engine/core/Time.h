#pragma once

#include <cstdint>

namespace engine {

// Frame timing, advanced by the world once per frame.
struct Time {
  float deltaTime = 0;          // scaled, clamped to maximumDeltaTime
  float unscaledDeltaTime = 0;  // real
  float timeScale = 1;
  double time = 0;                  // scaled time since start
  double unscaledTime = 0;          // real time since start (frame clock)
  double timeSinceLevelLoad = 0;    // scaled time since the last scene load
  double realtimeSinceStartup = 0;  // real time since start-up
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;
  float maximumDeltaTime = 1.0f / 3.0f;
  int targetFrameRate = 60;
  uint64_t frameCount = 0;
};

}  // namespace engine
