#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace game {

struct Song;

// The online tab's songs: the backend's catalogue, asked for at most once a run while backend
// calls are on, each served entry becoming an online song of the list.
struct OnlineSongs {
  static constexpr const char* kNeedsNetworkToast =
      "Cần mạng để chơi bài hát trong khu vực này !!!";

  // Asks for the catalogue unless it was asked for already (or is being asked for); `done`
  // gets true once `ListSongController::onlineSongs` holds the served songs, false when the
  // backend cannot be reached. False at once, without asking, while backend calls are off.
  static bool Request(std::function<void(bool ok)> done);
  // A served entry ("song_id", "name", "singer", "isHaveVoice", "file_id", "cost_ads") as an
  // online song; none for an entry without a usable id.
  static std::shared_ptr<Song> FromInfo(const std::string& id, const nlohmann::json& info);

  static void ResetForTests();

  // The catalogue was asked for in this run (and did not fail).
  static inline bool isRequested = false;
};

}  // namespace game
