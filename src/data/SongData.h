#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ResourceFile.h"
#include "src/data/EventData.h"
#include "src/data/Song.h"

namespace engine {
class Resources;
}

namespace game {

// A catalogue asset: the songs of the story and free-play list, or of one event together with
// its event data. Songs are shared: the current run and the menus point at these objects.
struct SongData {
  std::vector<std::shared_ptr<Song>> listSong;
  std::optional<EventData> eventData;
  // Of the story catalogue: the songs unlocked from the start, and the built-in songs the news
  // tab lists. Only safe ids are kept.
  std::vector<std::string> defaultUnlockSongIds;
  std::vector<std::string> newsSongIds;

  // Ids of the songs whose charts and music ship with the application, in catalogue order.
  std::vector<std::string> BuiltInSongIds() const;

  void AddSong(const std::string& songName, const std::string& fileId, const std::string& singer,
               const std::string& id);
  void ClearSongs();

  // Reads a catalogue file. Entries that are broken or carry an unsafe id are logged and left
  // out; a file that is not a catalogue at all gives an empty catalogue, never a failure.
  static std::shared_ptr<SongData> load(const engine::ResourceFile& file);
  static std::shared_ptr<SongData> fromJson(const nlohmann::json& node, const std::string& source);
};

// Lets `Resources::load<SongData>` (and "res:" fields of scene files) read ".json" catalogues.
void registerCatalogueLoader(engine::Resources& resources);

}  // namespace game
