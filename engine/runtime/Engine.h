#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/runtime/Services.h"

namespace engine {

class SdlEventPump;

struct EngineOptions {
  bool headless = true;
  std::filesystem::path dataDir;     // empty: the per-user data folder
  std::filesystem::path contentDir;  // empty: the application's content folder
  std::filesystem::path packDir;     // empty: the week packs the build made
  bool audioDevice = false;          // open the SDL audio device (else the null device)
  bool render = true;                // a window, or an offscreen surface when headless
  int screenWidth = 540;             // portrait 9:16
  int screenHeight = 960;
  std::optional<Rect> safeArea;  // pixels, origin bottom-left; the whole screen when unset
  // Headless frames are drawn by SDL's software rasteriser; 0 draws only frames asked for
  // (a screenshot), N draws every Nth frame.
  int headlessRenderInterval = 0;
  // Where the remote configuration is fetched from (http or https); empty: the file
  // remote_config.json in the data folder.
  std::string remoteConfigUrl;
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
  // Writes the last frame as PNG; headless runs draw the current state first. False (logged)
  // without a renderer or when the file cannot be written.
  bool saveScreenshot(const std::string& path);
  // The window's presents wait for the display's refresh; false headless and offscreen.
  bool presentsOnVsync();
  // Loads, decodes or requests run on threads or the network: a run that steps faster than
  // real time waits for them in real time, so they finish in the frames they would in a window.
  bool backgroundWorkPending();
  // Lets the window's presents return without waiting for the display (or wait again).
  void setVsync(bool on);
  // Saves the store and calls the quit hooks; also done by the destructor.
  void shutdown();

 private:
  void startRendering(const EngineOptions& options);

  std::unique_ptr<World> world_;
  std::unique_ptr<SdlEventPump> pump_;  // dies before the world it feeds
  bool shutDown_ = false;
};

}  // namespace engine
