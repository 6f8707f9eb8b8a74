#pragma once

#include <string>

namespace game {

class MapData;
struct SongData;

// The stage's music clips are named after it: the part of a clip's name before the first "_"
// must occur in the stage's name, in any letter case. Logs an error per fault; true when none.
bool CheckMapDataMusic(const MapData& stage, const std::string& stageName);

// Every built-in song has its stage under "maps/", and every song its chart under "Level/".
// Logs an error per fault and goes on; true when none.
bool CheckSongData(const SongData& songData);

}  // namespace game
