/*
 * Turns the backend's banner JSON into entries and prints an entry back as JSON. A wrong outer
 * shape refuses the whole answer, while a bad element or member costs only itself.
 */
#include "src/online/BannerData.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"

namespace game {

namespace {

// A list of flat entries: a few levels, a few thousand values.
constexpr engine::JsonLimits kBannerLimits{.maxDepth = 8, .maxValues = 200'000};

std::string member(const nlohmann::json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<BannerDataList> BannerDataList::FromJson(std::string_view text, std::string* why) {
  nlohmann::json json;
  std::string error;
  auto refuse = [why](std::string reason) -> std::optional<BannerDataList> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  if (!engine::parseJson(text, json, error, kBannerLimits)) return refuse(std::move(error));
  if (!json.is_object()) return refuse("not a JSON object");
  auto list = json.find("list");
  if (list == json.end() || !list->is_array()) return refuse("no \"list\" array");
  BannerDataList out;
  for (const auto& e : *list) {
    if (!e.is_object()) continue;
    // Filled by position, so this order must follow the fields of BannerData. All seven are
    // strings, and a swapped pair would still compile.
    out.list.push_back({member(e, "gameId"), member(e, "adsId"), member(e, "url"),
                        member(e, "imageUrl"), member(e, "bgUrl"), member(e, "text"),
                        member(e, "week")});
  }
  return out;
}

std::string ToJson(const BannerData& entry) {
  // The ordered type keeps the order of insertion; plain nlohmann::json would sort the members by
  // name.
  nlohmann::ordered_json j;
  j["gameId"] = entry.gameId;
  j["adsId"] = entry.adsId;
  j["url"] = entry.url;
  j["imageUrl"] = entry.imageUrl;
  j["bgUrl"] = entry.bgUrl;
  j["text"] = entry.text;
  j["week"] = entry.week;
  // The -1 keeps the output on one line. With the default handler, dump would throw on invalid
  // UTF-8; `replace` puts a substitute character there.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace game
