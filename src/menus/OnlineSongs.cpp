/*
 * Asks the backend for its song catalogue and turns the answer into the songs of the online tab.
 * Request sends the call; its second callback looks up the stored record of each id, passes it
 * through FromInfo and replaces ListSongController::onlineSongs as a whole. Ids without a record
 * or a usable song are left out.
 */
#include "src/menus/OnlineSongs.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"
#include "src/data/Song.h"
#include "src/data/SongIdCheck.h"
#include "src/menus/ListSongController.h"
#include "src/online/GSHelper.h"

namespace game {

namespace {

// A missing key and a value of another type both give an empty string, so callers need a single
// test.
std::string textOf(const nlohmann::json& info, const char* key) {
  auto value = info.find(key);
  return value != info.end() && value->is_string() ? value->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<Song> OnlineSongs::FromInfo(const std::string& id, const nlohmann::json& info) {
  if (!isSafeSongId(id) || !info.is_object()) {
    engine::logWarning("Served song '{}' has no usable id or record; not listed", id);
    return nullptr;
  }
  std::string fileId = textOf(info, "file_id");
  if (!fileId.empty() && !isSafeSongId(fileId)) fileId.clear();
  const std::string name = textOf(info, "name");
  auto voice = info.find("isHaveVoice");
  // Vocals are assumed unless the record holds a boolean false; a missing key or the text "false"
  // still counts as having them.
  const bool hasVocal = voice == info.end() || !voice->is_boolean() || voice->get<bool>();
  auto song = std::make_shared<Song>(id, fileId, name.empty() ? id : name, textOf(info, "singer"),
                                     false, true, true, hasVocal);
  // A negative cost becomes 0, and a missing or non-integer one leaves the Song's default.
  auto cost = info.find("cost_ads");
  if (cost != info.end() && cost->is_number_integer())
    song->costAds = std::max(0, cost->get<int>());
  return song;
}

bool OnlineSongs::Request(std::function<void(bool)> done) {
  if (GameConfig::isCallApi <= 0) return false;
  if (isRequested) return true;
  GSHelper* helper = GSHelper::Instance();
  if (helper == nullptr) return false;
  // Set before the call, so a failure reported at once can still reset it.
  isRequested = true;
  // Shared because either callback may have to call it.
  auto finish = std::make_shared<std::function<void(bool)>>(std::move(done));
  helper->RQGetAllSongData(
      GameConfig::defaultSongDataVersion, 0,
      [finish](bool ok) {
        if (ok) return;       // the songs follow once they are stored
        isRequested = false;  // the next visit of the tab asks again
        if (*finish) (*finish)(false);
      },
      [finish](const std::vector<std::string>& ids) {
        std::vector<std::shared_ptr<Song>> songs;
        for (const std::string& id : ids)
          if (auto info = GameStatic::getSongInfo(id))
            if (auto song = FromInfo(id, *info)) songs.push_back(std::move(song));
        engine::logInfo("Online songs: {} served", songs.size());
        ListSongController::onlineSongs = std::move(songs);
        if (*finish) (*finish)(true);
      });
  return true;
}

void OnlineSongs::ResetForTests() {
  isRequested = false;
  ListSongController::onlineSongs.clear();
}

}  // namespace game
