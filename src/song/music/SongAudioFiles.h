#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Files.h"

namespace game {

// "/MusicData/" + track name + ".mp3".
std::string songAudioPath(std::string_view trackName);

// A downloaded copy in the data folder wins over the application's own; nothing when the path
// leaves its folder. The application's path is returned even when the file is missing there.
std::optional<std::filesystem::path> resolveSongAudio(const engine::Files& files,
                                                      std::string_view path);

}  // namespace game
