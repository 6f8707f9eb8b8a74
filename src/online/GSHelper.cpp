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

bool IsNoFunctionAnswer(const std::string& answer) {
  return answer.find("No have function") != std::string::npos;
}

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
  client->isUseBackupServer = GameConfig::isUseBackupServer > 0;
  client->GetRequest(
      compact(body),
      [gameId, adsId, callback](const std::string& answer, long status) {
        // The size only: the body may be megabytes of anything.
        engine::logInfo("Banner + {} - {} : {} bytes", gameId, adsId, answer.size());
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
  const std::string fileName = "/" + songID + ".json";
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
        callback(ImageDownloader::writeText(fileName, answer));
      },
      [callback] { callback(false); }, "");
}

void GSHelper::RQGetAllSongData(int version, int id, DoneCallback callback) {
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
      [sent, callback](const std::string& answer, long status) {
        engine::logInfo("ALL SONG DATA DOWNLOAD parrams : {}", sent);
        engine::logInfo("ALL SONG DATA DOWNLOAD respons : {} bytes", answer.size());
        if (answer.empty() || IsNoFunctionAnswer(answer)) {
          callback(false);
          return;
        }
        // Ordered, so each song's info keeps the members in the order served. Bounded, as each
        // song is printed back to text below, one call deeper per level.
        nlohmann::ordered_json json;
        std::string error;
        if (!engine::parseJson(answer, json, error, kCatalogueLimits) || !json.is_object()) {
          WarnUnreadableAnswer("get_all_song_data", answer, status,
                               error.empty() ? "not a JSON object" : error);
          callback(false);
          return;
        }
        callback(true);
        const auto songs = json.find("list_songs");
        const size_t count = songs != json.end() && songs->is_array() ? songs->size() : 0;
        const auto version = json.find("new_version");
        engine::logInfo("ALL SONG DATA DOWNLOAD new song count  : {} new version {}", count,
                        version != json.end() ? version->dump() : std::string("null"));
        if (count == 0) return;
        for (const auto& song : *songs) {
          if (!song.is_object()) continue;
          const auto songId = song.find("song_id");
          if (songId == song.end() || !songId->is_string()) continue;
          GameStatic::setSongInfo(
              songId->get<std::string>(),
              song.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        }
      },
      [callback] { callback(false); }, "");
}

}  // namespace game
