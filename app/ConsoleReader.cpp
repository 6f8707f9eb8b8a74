/*
 * Reads standard input on its own thread, cuts it into lines and posts each to the world's
 * dispatcher, so that thread never executes a command itself.
 */
#include "app/ConsoleReader.h"

#include <poll.h>
#include <unistd.h>

#include <string>

#include "engine/runtime/Services.h"

namespace app {

ConsoleReader::ConsoleReader(engine::World& world) {
  thread_ = std::thread([this, &world] {
    std::string pending;
    char buffer[512];
    while (!stop_) {
      pollfd fd{STDIN_FILENO, POLLIN, 0};
      // The 100 ms limit makes the loop recheck stop_ without input, so the destructor's join ends
      // soon.
      if (poll(&fd, 1, 100) <= 0) continue;
      ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
      if (n <= 0) break;  // end of input
      pending.append(buffer, static_cast<size_t>(n));
      size_t nl;
      // One read can hold several lines or part of one: "a\nb" posts "a" and keeps "b" for later.
      while ((nl = pending.find('\n')) != std::string::npos) {
        std::string line = pending.substr(0, nl);
        pending.erase(0, nl + 1);
        world.dispatcher().post(
            [&world, line] { engine::Services::of(world).console.execute(line); });
      }
    }
  });
}

ConsoleReader::~ConsoleReader() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

}  // namespace app
