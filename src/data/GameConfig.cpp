/*
 * Writes the start-up values back into the static tuning fields, undoing whatever was assigned to
 * them at run time. The same values also stand as initializers in the class, so a changed default
 * has to be changed in both places, and a new field needs a line here or it survives a reset.
 */
#include "src/data/GameConfig.h"

namespace game {

void GameConfig::resetToDefaults(std::span<const std::string> listSongIds) {
  isTestMode = false;
  // Copied, so the list need not outlive the call; the check is needed because front() on an empty
  // span is undefined.
  defaultSongId = listSongIds.empty() ? std::string() : listSongIds.front();
  storeUrl = std::string(kStoreDetailsLink) + std::string(kApplicationIdentifier);
  songStatusSetupVersion = 16;
  defaultSongDataVersion = 5;
  defaultNumberSongClient = 40;
  defaultScoreStar1 = 10;
  defaultScoreStar2 = 20;
  defaultScoreStar3 = 1000;
  loadingTimeoutMs = 15000;
  numberAdsToUnlockSong = 3;
  adsToUnlockTable = {{{1, 1}, {1, 2}, {99999, 3}}};
  starsToUnlockTable = {{{1, 1}, {99999, 3}}};
  numberStarsToUnlockSong = 3;
  maxLastSongsUnlock = 2;
  mainColor = kDefaultMainColor;
  disableColor = engine::Color::fromBytes(107, 107, 107, 255);
  colorOffset = kDefaultColorOffset;
  buttonColor = engine::Color::black();
  // Built from the constants, so the result does not depend on the order of these lines. Red comes
  // to (160 + 140) / 255, about 1.18, for bright and 20 / 255, about 0.08, for dark.
  brightColor = offsetColor(kDefaultMainColor, kDefaultColorOffset, 1);
  darkColor = offsetColor(kDefaultMainColor, kDefaultColorOffset, -1);
  musicDelay = 0.05f;
  noteDelay = 0.175f;
  minSongPlaysBeforeAds = 0;
  minTimeBetweenMainAds = 5;
  minTimeBetweenOtherAds = 60;
  remoteGenCount = 16;
  remoteRateCount = 2;
  minGamePlaysBeforeTransitionAds = 2;
  maxHealth = 30;
  minTimeChangeFocus = 1.0f;
  minDistanceChangeFocus = 1.0f;
  defaultBoxSpeed = 8.0f;
  defaultBoxSize = 1.6f;
  touchLineTolerance = 1.0f;
  linePositionY = -2.9f;
  maxCameraAspect = 0.6f;
  maxLongNoteLength = 3;
  healthIncreaseAmount = 1;
  healthDecreaseAmount = 2;
  minTimeBetweenOpNotes = 0.5f;
  isShowOpNoteInTutorial = 1;
  isShowServerBanner = 1;
  isShowCharacter = 1;
  isBannerInGame = 0;
  isUseBackupServer = 0;
  focusChangeBeats = 4;
  maxWeekInGame = 100000;
  isShowCharacterSelect = 1;
  boostHealthRate = 2.0f;
  boostSpeedDownRate = 0.8f;
  boostSpeedUpRate = 2.0f;
  isCallApi = 0;
  weekSortOrder = 123456789;
  beatsPerSideSwitch = 16;
  levelsShowBannerInGame = 10;
}

}  // namespace game
