#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

// The game's tuning table: static fields read directly by every subsystem. Remote
// configuration overwrites the fields that have a remote key; nothing saves the table.
// Integer flags are tested as "> 0" by their readers unless a reader says otherwise.
class GameConfig {
  static constexpr std::string_view kStoreDetailsLink =
      "https://play.google.com/store/apps/details?id=";
  static constexpr std::string_view kApplicationIdentifier = "com.rhythm.game";

  static constexpr engine::Color kDefaultMainColor = engine::Color::fromBytes(160, 221, 255, 255);
  static constexpr engine::Vector3 kDefaultColorOffset{140 / 255.0f, 70 / 255.0f, 110 / 255.0f};

  // Alpha 1, channels not clamped.
  static constexpr engine::Color offsetColor(engine::Color c, engine::Vector3 offset, float sign) {
    return {c.r + sign * offset.x, c.g + sign * offset.y, c.b + sign * offset.z, 1.0f};
  }

 public:
  GameConfig() = default;

  static inline bool isTestMode = false;
  // The first built-in song id; the menus own that list and hand it over at start-up.
  static inline std::string defaultSongId;
  static inline std::string storeUrl =
      std::string(kStoreDetailsLink) + std::string(kApplicationIdentifier);
  static inline int songStatusSetupVersion = 16;
  static inline int defaultSongDataVersion = 5;
  static inline int defaultNumberSongClient = 40;
  static inline int defaultScoreStar1 = 10;
  static inline int defaultScoreStar2 = 20;
  static inline int defaultScoreStar3 = 1000;
  static inline int loadingTimeoutMs = 15000;
  static inline int numberAdsToUnlockSong = 3;
  // Rows of (unlock count limit, ads needed).
  static inline std::array<std::array<int, 2>, 3> adsToUnlockTable{{{1, 1}, {1, 2}, {99999, 3}}};
  // Rows of (unlock count limit, stars needed).
  static inline std::array<std::array<int, 2>, 2> starsToUnlockTable{{{1, 1}, {99999, 3}}};
  static inline int numberStarsToUnlockSong = 3;
  static inline int maxLastSongsUnlock = 2;
  static inline engine::Color mainColor = kDefaultMainColor;
  static inline engine::Color disableColor = engine::Color::fromBytes(107, 107, 107, 255);
  static inline engine::Vector3 colorOffset = kDefaultColorOffset;
  static inline engine::Color buttonColor = engine::Color::black();
  // Derived once from the defaults; a later mainColor does not move them.
  static inline engine::Color brightColor = offsetColor(kDefaultMainColor, kDefaultColorOffset, 1);
  static inline engine::Color darkColor = offsetColor(kDefaultMainColor, kDefaultColorOffset, -1);
  static inline float musicDelay = 0.05f;
  static inline float noteDelay = 0.175f;
  static inline int minSongPlaysBeforeAds = 0;
  static inline int minTimeBetweenMainAds = 5;
  static inline int minTimeBetweenOtherAds = 60;
  static inline int remoteGenCount = 16;
  static inline int remoteRateCount = 2;
  static inline int minGamePlaysBeforeTransitionAds = 2;
  static inline int maxHealth = 30;
  static inline float minTimeChangeFocus = 1.0f;
  static inline float minDistanceChangeFocus = 1.0f;
  static inline float defaultBoxSpeed = 8.0f;
  static inline float defaultBoxSize = 1.6f;
  static inline float touchLineTolerance = 1.0f;
  static inline float linePositionY = -2.9f;
  static inline float maxCameraAspect = 0.6f;
  static inline int maxLongNoteLength = 3;
  static inline int healthIncreaseAmount = 1;
  static inline int healthDecreaseAmount = 2;
  static inline float minTimeBetweenOpNotes = 0.5f;
  // Tested as "== 1"; the tutorial switches it off and on again.
  static inline int isShowOpNoteInTutorial = 1;
  static inline int isShowServerBanner = 1;
  static inline int isShowCharacter = 1;
  static inline int isBannerInGame = 0;
  static inline int isUseBackupServer = 0;
  static inline int focusChangeBeats = 4;
  static inline int maxWeekInGame = 100000;
  static inline int isShowCharacterSelect = 1;
  static inline float boostHealthRate = 2.0f;
  static inline float boostSpeedDownRate = 0.8f;
  static inline float boostSpeedUpRate = 2.0f;
  static inline int isCallApi = 0;
  // Story order of the weeks, one decimal digit per week.
  static inline int weekSortOrder = 123456789;
  static inline int beatsPerSideSwitch = 16;
  static inline int levelsShowBannerInGame = 10;

  // Puts every field back to its default, as at start-up. defaultSongId becomes the first of
  // `listSongIds`, or empty when no list is given.
  static void resetToDefaults(std::span<const std::string> listSongIds = {});
};

}  // namespace game
