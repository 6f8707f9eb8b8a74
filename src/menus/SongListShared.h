#pragma once

#include <string>

namespace game {

inline constexpr const char* kNoAdsToast = "No ads! Please try again later!";
inline constexpr const char* kOnlineNotPlayableToast = "Bài hát trực tuyến này chưa chơi được";

// Toast and design event of the song list, each a no-op where the service is missing.
void ShowSongListToast(const std::string& text);
void SendSongListEvent(const std::string& name);

}  // namespace game
