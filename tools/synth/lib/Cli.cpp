/*
 * Turns a command line into rendered audio files. runCli parses the flags once into a map and
 * hands it to the chosen command, which reads its options, renders in memory and writes through
 * writeAudioFile. The exit code is 0 on success, 1 when writing fails and 2 when the options or
 * the rendering are rejected; 2 also prints the usage.
 */
#include "tools/synth/lib/Cli.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "tools/synth/lib/AudioFileWriter.h"
#include "tools/synth/lib/Synth.h"

namespace synth {

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  synth song --bpm 120 --seconds 30 --seed 3 --out DIR --name NAME [--format mp3|ogg|wav]\n"
    "  synth sfx --name NAME --kind blip|click|chime|thud|tick|sting --out DIR "
    "[--format wav|mp3|ogg]\n"
    "  synth loop --bpm 100 --seconds 16 --out FILE";

using Options = std::map<std::string, std::string>;

// Reads flag and value pairs after the command at index 0. A last flag without a value is an
// error, and a repeated flag keeps its later value.
std::optional<Options> parseOptions(const std::vector<std::string>& args) {
  Options options;
  for (size_t i = 1; i < args.size(); i += 2) {
    if (args[i].rfind("--", 0) != 0 || i + 1 >= args.size()) {
      engine::logError("Bad argument: {}", args[i]);
      return std::nullopt;
    }
    options[args[i].substr(2)] = args[i + 1];
  }
  return options;
}

std::optional<std::string> required(const Options& options, const std::string& key) {
  const auto it = options.find(key);
  if (it == options.end() || it->second.empty()) {
    engine::logError("Missing --{}", key);
    return std::nullopt;
  }
  return it->second;
}

// The fallback covers only an absent flag; text that does not parse is an error. The whole text
// must be consumed: for the uint32_t seed, "3.5" stops at the dot and is refused, as is "-1".
template <typename T>
std::optional<T> number(const Options& options, const std::string& key, T fallback) {
  const auto it = options.find(key);
  if (it == options.end()) return fallback;
  T value{};
  const auto& text = it->second;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    engine::logError("--{} is not a number: {}", key, text);
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> extension(const Options& options, const std::string& fallback) {
  const auto it = options.find("format");
  const std::string format = it == options.end() ? fallback : it->second;
  if (format != "mp3" && format != "ogg" && format != "wav") {
    engine::logError("Unknown --format: {}", format);
    return std::nullopt;
  }
  return "." + format;
}

int song(const Options& options) {
  const auto bpm = number<double>(options, "bpm", 120.0);
  const auto seconds = number<double>(options, "seconds", 30.0);
  const auto seed = number<uint32_t>(options, "seed", 1);
  const auto out = required(options, "out");
  const auto name = required(options, "name");
  const auto ext = extension(options, "mp3");
  // Checked only after every option was read, so one run logs all the bad or missing ones.
  if (!bpm || !seconds || !seed || !out || !name || !ext) return 2;
  const auto tracks = renderSong({*bpm, *seconds, *seed});
  if (!tracks) return 2;
  const auto dir = std::filesystem::path(*out);
  // The name "demo" gives demo_Inst.mp3 and demo_Voices.mp3 by default. If the first write fails,
  // the second is not tried.
  const bool ok = writeAudioFile((dir / (*name + "_Inst" + *ext)).string(), tracks->instrumental) &&
                  writeAudioFile((dir / (*name + "_Voices" + *ext)).string(), tracks->vocals);
  return ok ? 0 : 1;
}

int sfx(const Options& options) {
  const auto name = required(options, "name");
  const auto kind = required(options, "kind");
  const auto out = required(options, "out");
  const auto ext = extension(options, "wav");
  if (!name || !kind || !out || !ext) return 2;
  const auto effect = renderEffect(*kind);
  if (!effect) return 2;
  return writeAudioFile((std::filesystem::path(*out) / (*name + *ext)).string(), *effect) ? 0 : 1;
}

// Takes no format option: the extension of the output path decides, and an unsupported one fails
// in the writer with code 1, after rendering.
int loop(const Options& options) {
  const auto bpm = number<double>(options, "bpm", 100.0);
  const auto seconds = number<double>(options, "seconds", 16.0);
  const auto out = required(options, "out");
  if (!bpm || !seconds || !out) return 2;
  const auto music = renderMenuLoop(*bpm, *seconds);
  if (!music) return 2;
  return writeAudioFile(*out, *music) ? 0 : 1;
}

}  // namespace

int runCli(const std::vector<std::string>& args) {
  const std::string command = args.empty() ? "" : args[0];
  const auto options = parseOptions(args);
  // Stays 2 when parsing fails or the command is unknown, so both end in the usage text. Empty
  // arguments parse to an empty map and reach the unknown command branch.
  int code = 2;
  if (options) {
    if (command == "song") {
      code = song(*options);
    } else if (command == "sfx") {
      code = sfx(*options);
    } else if (command == "loop") {
      code = loop(*options);
    } else {
      engine::logError("Unknown command: '{}'", command);
    }
  }
  if (code == 2) engine::logInfo("{}", kUsage);
  return code;
}

}  // namespace synth
