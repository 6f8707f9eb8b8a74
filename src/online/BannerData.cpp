#include "src/online/BannerData.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

std::string member(const nlohmann::json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<BannerDataList> BannerDataList::FromJson(std::string_view text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  auto list = json.find("list");
  if (list == json.end() || !list->is_array()) return std::nullopt;
  BannerDataList out;
  for (const auto& e : *list) {
    if (!e.is_object()) continue;
    out.list.push_back({member(e, "gameId"), member(e, "adsId"), member(e, "url"),
                        member(e, "imageUrl"), member(e, "bgUrl"), member(e, "text"),
                        member(e, "week")});
  }
  return out;
}

std::string ToJson(const BannerData& entry) {
  nlohmann::ordered_json j;
  j["gameId"] = entry.gameId;
  j["adsId"] = entry.adsId;
  j["url"] = entry.url;
  j["imageUrl"] = entry.imageUrl;
  j["bgUrl"] = entry.bgUrl;
  j["text"] = entry.text;
  j["week"] = entry.week;
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace game
