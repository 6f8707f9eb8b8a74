#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace game {

struct Song;

// What readying a served song came to; `why` is the toast when it failed.
struct ServedSongReady {
  bool ok = false;
  std::string why;
};

// Gets a song of the online tab onto the device, so it plays as the built-in ones do: its chart
// at the run's difficulty through the backend's song-data request into the file cache, where the
// chart reader looks first, and each of its audio tracks from the static file host ("<backup
// server>/<track>.mp3") into the data folder's "MusicData/", where the audio player looks first.
// What is on the device already is used as it is. A track is kept only once it decodes, so a bad
// answer never leaves a file the player would stumble on later.
engine::Routine ReadyServedSong(std::shared_ptr<Song> song, std::shared_ptr<ServedSongReady> out);

inline constexpr const char* kServedChartToast =
    "Không tải được bản nhạc của bài hát này, hãy kiểm tra mạng và thử lại!";
inline constexpr const char* kServedAudioToast =
    "Không tải được âm thanh của bài hát này, hãy thử lại sau!";

}  // namespace game
