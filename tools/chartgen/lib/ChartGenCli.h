#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tools/chartgen/lib/ChartGenerator.h"

namespace chartgen {

struct ChartGenCommand {
  ChartGenOptions options;
  std::string outPath;  // empty: standard output
  bool help = false;
};

// Reads the command line (without the program name). Nothing, with a reason, on bad input.
std::optional<ChartGenCommand> parseChartGenArgs(std::span<const std::string_view> args,
                                                 std::string& error);

std::string chartGenUsage();

}  // namespace chartgen
