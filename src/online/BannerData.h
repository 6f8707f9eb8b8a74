#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One house banner or forced-update entry as the backend (and "ads_master.json") serves it.
struct BannerData {
  std::string gameId;  // application identifier + ".Android", or "Android" for every game
  std::string adsId;   // the slot it fills, or "FrcUpdt"
  std::string url;
  std::string imageUrl;
  std::string bgUrl;
  std::string text;
  std::string week;

  bool operator==(const BannerData&) const = default;
};

// The banner answer: an object with the member "list".
struct BannerDataList {
  std::vector<BannerData> list;

  // None when the text is not a JSON object whose "list" is an array (`why`, when given, then
  // says what it is). Members that are missing or not strings read as empty; elements that are
  // not objects are skipped.
  static std::optional<BannerDataList> FromJson(std::string_view text, std::string* why = nullptr);
};

// Compact JSON, members in field order (for the "Force update " log line).
std::string ToJson(const BannerData& entry);

}  // namespace game
