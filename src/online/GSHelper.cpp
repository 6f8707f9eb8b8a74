/*
 * Sends the banner, chart and catalogue requests and turns raw answers into lists, cached files or
 * song records. Each request method builds a JSON body, takes the shared client from Client() and
 * passes it a success and a fail callback. The success side drops empty, no-function and
 * unreadable answers before anything is stored. While GameConfig::isCallApi is 0 or less, the
 * methods return without calling back, so a caller must not wait for an answer then.
 */
#include "src/online/GSHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"
#include "src/online/ImageDownloader.h"
#include "src/song/chart/LevelChart.h"

namespace game {

namespace {

// A catalogue is a list of flat song records.
constexpr engine::JsonLimits kCatalogueLimits{.maxDepth = 32};

std::string compact(const nlohmann::ordered_json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Gives none only for text that does not parse or is not an object. An object without a
// "list_songs" array is a valid answer with no songs.
std::optional<CatalogueAnswer> ReadCatalogueAnswer(const std::string& answer, std::string& why) {
  // Ordered, so each song's info keeps the members in the order served. Bounded, as each song
  // is printed back to text, one call deeper per level.
  nlohmann::ordered_json json;
  if (!engine::parseJson(answer, json, why, kCatalogueLimits)) return std::nullopt;
  if (!json.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  CatalogueAnswer read;
  const auto version = json.find("new_version");
  // The version is kept as text for the log: the number 12 reads "12", a missing member "null",
  // and a value of another type only its type name, such as "string".
  read.version = version == json.end()  ? std::string("null")
                 : version->is_number() ? version->dump()
                                        : std::string(version->type_name());
  const auto songs = json.find("list_songs");
  if (songs == json.end() || !songs->is_array()) return read;
  // Counts the elements as served, usable or not: three elements, one of them without a string
  // "song_id", give a songCount of 3 but two songs.
  read.songCount = songs->size();
  for (const auto& song : *songs) {
    if (!song.is_object()) continue;
    const auto songId = song.find("song_id");
    if (songId == song.end() || !songId->is_string()) continue;
    read.songs.emplace_back(songId->get<std::string>(), compact(song));
  }
  return read;
}

bool IsNoFunctionAnswer(const std::string& answer) {
  // The phrase counts wherever it stands in the answer, so text around it makes no difference.
  return answer.find("No have function") != std::string::npos;
}

void WarnUnreadableAnswer(std::string_view request, const std::string& answer, long status,
                          std::string_view why) {
  engine::logWarning("Backend answer to {} dropped: status {}, {} bytes, {}", request, status,
                     answer.size(), why);
}

// A null result means the failure has already been reported through failNow, during the caller's
// own call. The caller just returns; calling back again would report it twice. The client made
// here serves later requests, not this one.
GSRestAPI* GSHelper::Client(const std::function<void()>& failNow) const {
  if (GSRestAPI* client = GSRestAPI::Instance.get()) return client;
  world().createObject("GSRestAPI")->addComponent<GSRestAPI>();
  failNow();
  return nullptr;
}

void GSHelper::RQGetAdsData(const std::string& gameId, const std::string& adsId,
                            BannerCallback callback) {
  if (GameConfig::isCallApi <= 0) return;
  auto body = GetRequestBaseData();
  body["get_banner_ads"] = true;
  body["gameId"] = gameId;
  body["adsId"] = adsId;
  GSRestAPI* client = Client([&] { callback(std::nullopt); });
  if (client == nullptr) return;
  // The flag sits on the shared client and keeps its value after this request, since the chart and
  // catalogue requests do not set it.
  client->isUseBackupServer = GameConfig::isUseBackupServer > 0;
  client->GetRequest(
      compact(body),
      [gameId, adsId, callback](const std::string& answer, long status) {
        // The size only: the body may be megabytes of anything.
        engine::logInfo("Banner + {} - {} : {} bytes", gameId, adsId, answer.size());
        // A bare "{}" is treated as an answer without banners. Caught here, it gives no warning;
        // FromJson would refuse it for lacking "list".
        if (answer.empty() || IsNoFunctionAnswer(answer) || answer == "{}") {
          callback(std::nullopt);
          return;
        }
        std::string why;
        auto list = BannerDataList::FromJson(answer, &why);
        if (!list) WarnUnreadableAnswer("get_banner_ads", answer, status, why);
        callback(std::move(list));
      },
      [callback] { callback(std::nullopt); }, "ads_master.json");
}

void GSHelper::RQGetSongData(const std::string& songID, DoneCallback callback) {
  if (GameConfig::isCallApi <= 0) return;
  auto body = GetRequestBaseData();
  body["get_song_data"] = true;
  body["song_id"] = songID;
  // The slash is part of the cache name: song id "abc" gives "/abc.json".
  const std::string fileName = "/" + songID + ".json";
  // The id becomes part of a file name, so it is checked before a client is made or anything is
  // sent.
  if (!ImageDownloader::isSafeName(fileName)) {
    engine::logError("Song chart request refused: the song id is no usable file name");
    callback(false);
    return;
  }
  GSRestAPI* client = Client([&] { callback(false); });
  if (client == nullptr) return;
  client->GetRequest(
      compact(body),
      [fileName, callback](const std::string& answer, long status) {
        if (answer.empty() || IsNoFunctionAnswer(answer)) {
          callback(false);
          return;
        }
        // Garbage, or a document without notes, must not become the chart that the chart
        // reader prefers to the built-in one.
        if (LevelChart::parse(answer, fileName).segments.empty()) {
          WarnUnreadableAnswer("get_song_data", answer, status, "no chart with notes");
          callback(false);
          return;
        }
        // The text is stored as received, as the parse above served only as a test. The caller
        // gets the result of the write, not just of the download.
        callback(ImageDownloader::writeText(fileName, answer));
      },
      [callback] { callback(false); }, "");
}

void GSHelper::RQGetAllSongData(int version, int id, DoneCallback callback, StoredCallback stored) {
  if (GameConfig::isCallApi <= 0) return;
  auto body = GetRequestBaseData();
  body["get_all_song_data"] = true;
  body["version"] = version;
  body["id"] = id;
  GSRestAPI* client = Client([&] { callback(false); });
  if (client == nullptr) return;
  const std::string sent = compact(body);
  client->GetRequest(
      sent,
      [sent, callback, stored](const std::string& answer, long status) {
        engine::logInfo("ALL SONG DATA DOWNLOAD parrams : {}", sent);
        engine::logInfo("ALL SONG DATA DOWNLOAD respons : {} bytes", answer.size());
        if (answer.empty() || IsNoFunctionAnswer(answer)) {
          callback(false);
          return;
        }
        std::string why;
        const auto read = ReadCatalogueAnswer(answer, why);
        if (!read) {
          WarnUnreadableAnswer("get_all_song_data", answer, status, why);
          callback(false);
          return;
        }
        // Reports that the answer was readable, before any song has been recorded. Code that needs
        // the songs has to use `stored`, which runs after the loop.
        callback(true);
        engine::logInfo("ALL SONG DATA DOWNLOAD new song count  : {} new version {}",
                        read->songCount, read->version);
        std::vector<std::string> ids;
        for (const auto& [songId, info] : read->songs) {
          GameStatic::setSongInfo(songId, info);
          // Ids keep the order served, and one that is served twice is listed twice.
          ids.push_back(songId);
        }
        // Called for an answer without songs too, with an empty list, so the receiver must accept
        // that.
        if (stored) stored(ids);
      },
      [callback] { callback(false); }, "");
}

}  // namespace game
