/*
 * Turns the command line into chart options, generates the chart and writes it to standard output
 * or a file. It exits with 0 on success or help, 1 when the file cannot be written and 2 on bad
 * arguments.
 */
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "tools/chartgen/lib/ChartGenCli.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  std::string error;
  const auto command = chartgen::parseChartGenArgs(args, error);
  if (!command) {
    engine::logError("chartgen: {}", error);
    std::cerr << chartgen::chartGenUsage();
    return 2;
  }
  if (command->help) {
    std::cout << chartgen::chartGenUsage();
    return 0;
  }

  const std::string text = chartgen::generateChartText(command->options);
  if (command->outPath.empty()) {
    std::cout << text << '\n';
    return 0;
  }
  std::ofstream out(command->outPath, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing before the test flushes the buffer, so a late write error still sets the stream's fail
  // state.
  out.close();
  if (!out) {
    engine::logError("chartgen: cannot write {}", command->outPath);
    return 1;
  }
  engine::logInfo("chartgen: wrote {} ({} bytes)", command->outPath, text.size());
  return 0;
}
