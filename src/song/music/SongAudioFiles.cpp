/*
 * Builds a track's path from its name and finds the file, trying the data folder before the
 * application's assets.
 */
#include "src/song/music/SongAudioFiles.h"

namespace game {

std::string songAudioPath(std::string_view trackName) {
  std::string path = "/MusicData/";
  path += trackName;
  path += ".mp3";
  return path;
}

// For example, "/MusicData/a.mp3" is looked up as "MusicData/a.mp3" in both places.
std::optional<std::filesystem::path> resolveSongAudio(const engine::Files& files,
                                                      std::string_view path) {
  // The folders take relative paths.
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (auto downloaded = files.dataPath(path); downloaded && engine::Files::exists(*downloaded))
    return downloaded;
  return files.assetPath(path);
}

}  // namespace game
