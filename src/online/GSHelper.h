#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/foundation/Singleton.h"
#include "src/online/BannerData.h"
#include "src/online/GSRestAPI.h"

namespace game {

// The three backend requests the game knows. Each is silently off while GameConfig::isCallApi
// is 0 or less: nothing is sent and the callback never runs. Without a client, the first
// request makes one and fails at once without sending.
class GSHelper : public Singleton<GSHelper> {
 public:
  using BannerCallback = std::function<void(std::optional<BannerDataList>)>;
  using DoneCallback = std::function<void(bool)>;

  // The banner list for a slot; from "ads_master.json" on the static host when the backup
  // server is switched on. None for an empty answer, "{}", "No have function" or a bad list.
  void RQGetAdsData(const std::string& gameId, const std::string& adsId, BannerCallback callback);
  // One song's chart, stored unchanged as "/" + id + ".json" in the file cache. Ids that would
  // leave the cache folder are refused.
  void RQGetSongData(const std::string& songID, DoneCallback callback);
  // The catalogue: each song of "list_songs" stored as its song info. True once the answer
  // parsed, before the songs are stored; then `stored` gets the stored ids in served order.
  using StoredCallback = std::function<void(const std::vector<std::string>& songIds)>;
  void RQGetAllSongData(int version, int id, DoneCallback callback, StoredCallback stored = {});

  static nlohmann::ordered_json GetRequestBaseData() { return nlohmann::ordered_json::object(); }

 private:
  // The shared steps: off while isCallApi <= 0 (false), no client yet (makes one, false).
  GSRestAPI* Client(const std::function<void()>& failNow) const;
};

// A catalogue answer as it is stored: each object of "list_songs" with a string "song_id", as
// that id and the song's compact JSON, in the order served.
struct CatalogueAnswer {
  std::size_t songCount = 0;  // the elements of "list_songs"
  std::string version;        // "new_version" when it is a number, else its JSON type
  std::vector<std::pair<std::string, std::string>> songs;
};
// None, with the reason in `why`, when the answer is not a JSON object within the bounds.
std::optional<CatalogueAnswer> ReadCatalogueAnswer(const std::string& answer, std::string& why);

// "No have function" anywhere in an answer: the backend does not know the function.
bool IsNoFunctionAnswer(const std::string& answer);

// Logs that a backend answer was dropped: one warning with the request's name, the status, the
// size and `why`, never the body (it may be megabytes of anything).
void WarnUnreadableAnswer(std::string_view request, const std::string& answer, long status,
                          std::string_view why);

}  // namespace game
