/*
 * Passes the arguments after the program name to synth::runCli and exits with its code.
 */
#include <string>
#include <vector>

#include "tools/synth/lib/Cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return synth::runCli(args);
}
