#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options options;
  std::string error;
  if (!app::parseOptions(args, options, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }

  engine::World world;
  world.flags().headless = options.headless;

  const double frameTime = 1.0 / world.time().targetFrameRate;
  long frames = 0;
  auto last = std::chrono::steady_clock::now();
  while (!world.quitRequested() && (!options.frames || frames < *options.frames)) {
    double delta = frameTime;
    if (!options.headless) {
      std::this_thread::sleep_until(last + std::chrono::duration<double>(frameTime));
      auto now = std::chrono::steady_clock::now();
      delta = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    world.step(delta);
    ++frames;
  }
  world.shutdown();
  engine::logInfo("frames run: {}", frames);
  std::printf("frames run: %ld\n", frames);
  return 0;
}
