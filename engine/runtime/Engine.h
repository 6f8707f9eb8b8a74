#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/runtime/Services.h"

namespace engine {

struct EngineOptions {
  bool headless = true;
  std::filesystem::path dataDir;     // empty: the per-user data folder
  std::filesystem::path contentDir;  // empty: the application's content folder
  bool audioDevice = false;          // open the SDL audio device (else the null device)
};

// Builds a world with its services and wires them into the frame: resources finish loads,
// audio commits each frame, preferences are saved on pause and at quit, and every scene under
// content/scenes is registered by its file name.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  ~Engine();

  World& world() { return *world_; }
  Services& services() { return Services::of(*world_); }

  void step(double realDelta) { world_->step(realDelta); }
  // Saves the store and calls the quit hooks; also done by the destructor.
  void shutdown();

 private:
  std::unique_ptr<World> world_;
  bool shutDown_ = false;
};

}  // namespace engine
