#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What an entry of a week pack must pass before the pack is kept: audio decodes (".mp3",
// ".ogg", ".wav", ".flac") and documents (".json") read as JSON within the usual bounds. Other
// entries pass as they are. Nothing when the entry passes, else why not. Any thread.
std::optional<std::string> checkPackEntry(const std::string& name,
                                          const std::vector<std::uint8_t>& bytes);

}  // namespace engine
