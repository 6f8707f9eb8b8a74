#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::optional<long> frames;
  std::string scene;
  std::string dataDir;
  std::string screenshot;
  bool console = false;
  std::vector<std::string> extra;  // game arguments (mode, difficulty, song, ...)
};

// Parses the command line; false (with a message in `error`) on a malformed one.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);

std::string usage();

}  // namespace app
