// The backend's catalogue answer as the online tab reads it: each served record of
// "list_songs" made into an online song.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"
#include "src/menus/OnlineSongs.h"

void fuzztarget::servedSongs(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  const auto answer = nlohmann::json::parse(data, data + size, nullptr, false);
  if (!answer.is_object()) return;
  const auto songs = answer.find("list_songs");
  if (songs == answer.end() || !songs->is_array()) return;
  for (const auto& record : *songs) {
    const auto id = record.is_object() ? record.find("song_id") : record.end();
    if (id != record.end() && id->is_string())
      game::OnlineSongs::FromInfo(id->get<std::string>(), record);
  }
}
