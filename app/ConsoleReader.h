#pragma once

#include <atomic>
#include <thread>

#include "engine/core/World.h"

namespace app {

// Reads debug-console commands from standard input and runs them on the main thread.
class ConsoleReader {
 public:
  explicit ConsoleReader(engine::World& world);
  ~ConsoleReader();
  ConsoleReader(const ConsoleReader&) = delete;
  ConsoleReader& operator=(const ConsoleReader&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace app
