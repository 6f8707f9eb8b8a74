/*
 * Picks a check by the ending of the entry's name, runs the audio decoder or the JSON parser over
 * the bytes in memory, and returns that step's error as the reason.
 */
#include "engine/runtime/PackEntryCheck.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/JsonParse.h"

namespace engine {

std::optional<std::string> checkPackEntry(const std::string& name,
                                          const std::vector<std::uint8_t>& bytes) {
  std::string error;
  for (const char* audio : {".mp3", ".ogg", ".wav", ".flac"}) {
    if (!name.ends_with(audio)) continue;
    if (AudioClip::decodeMemory(bytes, name, error)) return std::nullopt;
    return "does not decode: " + error;
  }
  if (name.ends_with(".json")) {
    nlohmann::json document;
    // Views the bytes in place; the length is passed along, so no terminating zero is needed.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!parseJson(text, document, error)) return "does not read: " + error;
  }
  return std::nullopt;
}

}  // namespace engine
