/*
 * Parses the generator's command line in one pass from left to right, writing values straight into
 * the command's options. readNumber() and inRange() judge the numbers; the first bad argument ends
 * parsing with a message in `error` and no command. A repeated option overwrites its earlier
 * value.
 */
#include "tools/chartgen/lib/ChartGenCli.h"

#include <charconv>
#include <cmath>

namespace chartgen {
namespace {

template <typename Number>
bool readNumber(std::string_view text, Number& out) {
  // The whole text must be consumed: "12x" stops at the "x" and is refused, as is an empty value.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// The lower bound is excluded and the upper one included, so a tempo of 0, by which the generator
// would divide, fails while 1000 passes. from_chars can also read "inf" and "nan", which fail
// here.
bool inRange(double value, double low, double high) {
  return std::isfinite(value) && value > low && value <= high;
}

}  // namespace

std::string chartGenUsage() {
  return "usage: chartgen [--bpm N] [--seconds N] [--density NOTES_PER_SECOND] [--seed N]\n"
         "                [--difficulty easy|normal|hard] [--max-notes N] [--long-keys]\n"
         "                [--name TEXT] [--singer TEXT] [--out FILE]\n";
}

std::optional<ChartGenCommand> parseChartGenArgs(std::span<const std::string_view> args,
                                                 std::string& error) {
  ChartGenCommand command;
  ChartGenOptions& o = command.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view flag = args[i];
    if (flag == "--help" || flag == "-h") {
      // Parsing goes on, so a bad option after --help is still an error.
      command.help = true;
      continue;
    }
    if (flag == "--long-keys") {
      o.shortKeys = false;
      continue;
    }
    if (i + 1 >= args.size()) {
      error = std::string(flag) + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken as the value even if it looks like an option: "--name --seed"
    // names the song "--seed".
    const std::string_view value = args[++i];
    bool ok = true;
    if (flag == "--bpm") {
      ok = readNumber(value, o.bpm) && inRange(o.bpm, 0.0, 1000.0);
    } else if (flag == "--seconds") {
      ok = readNumber(value, o.seconds) && inRange(o.seconds, 0.0, 36000.0);
    } else if (flag == "--density") {
      ok = readNumber(value, o.density) && inRange(o.density, 0.0, 64.0);
    } else if (flag == "--seed") {
      ok = readNumber(value, o.seed);
    } else if (flag == "--max-notes") {
      // Zero is allowed and means no limit to the generator.
      ok = readNumber(value, o.maxNotes) && o.maxNotes >= 0;
    } else if (flag == "--difficulty") {
      if (value == "easy") {
        o.difficulty = game::kChartDifficultyEasy;
      } else if (value == "normal") {
        o.difficulty = game::kChartDifficultyNormal;
      } else if (value == "hard") {
        o.difficulty = game::kChartDifficultyHard;
      } else {
        ok = false;
      }
    } else if (flag == "--name") {
      o.songName = value;
    } else if (flag == "--singer") {
      o.singer = value;
    } else if (flag == "--out") {
      command.outPath = value;
    } else {
      error = "unknown option " + std::string(flag);
      return std::nullopt;
    }
    if (!ok) {
      error = "bad value for " + std::string(flag) + ": " + std::string(value);
      return std::nullopt;
    }
  }
  return command;
}

}  // namespace chartgen
