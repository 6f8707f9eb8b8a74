/*
 * Checks the static fields of GameConfig against a second copy of their expected values, both as
 * the program starts and after resetToDefaults. Two tables pair pointers to int and float fields
 * with those values, so one test can read through the pointers and another can overwrite through
 * them. The fields are shared by the whole process, so a test that changes them also resets them
 * before it ends, and later tests rely on that.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "src/data/GameConfig.h"

namespace game {
namespace {

// One table row. The field pointer leads to the live static rather than to a copy, so the same row
// serves for checking a default and for spoiling it before a reset; the name only labels failures.
template <typename T>
struct FieldDefault {
  const char* name;
  T* field;
  T expected;
};

// Copied from the configuration table; a typo here or in the code shows as a mismatch.
const std::vector<FieldDefault<int>>& intDefaults() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid. Only addresses and expected numbers are stored, so later changes to the fields show
  // through the rows.
  static const std::vector<FieldDefault<int>> rows = {
      {"songStatusSetupVersion", &GameConfig::songStatusSetupVersion, 16},
      {"defaultSongDataVersion", &GameConfig::defaultSongDataVersion, 5},
      {"defaultNumberSongClient", &GameConfig::defaultNumberSongClient, 40},
      {"defaultScoreStar1", &GameConfig::defaultScoreStar1, 10},
      {"defaultScoreStar2", &GameConfig::defaultScoreStar2, 20},
      {"defaultScoreStar3", &GameConfig::defaultScoreStar3, 1000},
      {"loadingTimeoutMs", &GameConfig::loadingTimeoutMs, 15000},
      {"numberAdsToUnlockSong", &GameConfig::numberAdsToUnlockSong, 3},
      {"numberStarsToUnlockSong", &GameConfig::numberStarsToUnlockSong, 3},
      {"maxLastSongsUnlock", &GameConfig::maxLastSongsUnlock, 2},
      {"minSongPlaysBeforeAds", &GameConfig::minSongPlaysBeforeAds, 0},
      {"minTimeBetweenMainAds", &GameConfig::minTimeBetweenMainAds, 5},
      {"minTimeBetweenOtherAds", &GameConfig::minTimeBetweenOtherAds, 60},
      {"remoteGenCount", &GameConfig::remoteGenCount, 16},
      {"remoteRateCount", &GameConfig::remoteRateCount, 2},
      {"minGamePlaysBeforeTransitionAds", &GameConfig::minGamePlaysBeforeTransitionAds, 2},
      {"maxHealth", &GameConfig::maxHealth, 30},
      {"maxLongNoteLength", &GameConfig::maxLongNoteLength, 3},
      {"healthIncreaseAmount", &GameConfig::healthIncreaseAmount, 1},
      {"healthDecreaseAmount", &GameConfig::healthDecreaseAmount, 2},
      {"isShowOpNoteInTutorial", &GameConfig::isShowOpNoteInTutorial, 1},
      {"isShowServerBanner", &GameConfig::isShowServerBanner, 1},
      {"isShowCharacter", &GameConfig::isShowCharacter, 1},
      {"isBannerInGame", &GameConfig::isBannerInGame, 0},
      {"isUseBackupServer", &GameConfig::isUseBackupServer, 0},
      {"focusChangeBeats", &GameConfig::focusChangeBeats, 4},
      {"maxWeekInGame", &GameConfig::maxWeekInGame, 100000},
      {"isShowCharacterSelect", &GameConfig::isShowCharacterSelect, 1},
      {"isCallApi", &GameConfig::isCallApi, 0},
      {"weekSortOrder", &GameConfig::weekSortOrder, 123456789},
      {"beatsPerSideSwitch", &GameConfig::beatsPerSideSwitch, 16},
      {"levelsShowBannerInGame", &GameConfig::levelsShowBannerInGame, 10},
  };
  return rows;
}

const std::vector<FieldDefault<float>>& floatDefaults() {
  static const std::vector<FieldDefault<float>> rows = {
      {"musicDelay", &GameConfig::musicDelay, 0.05f},
      {"noteDelay", &GameConfig::noteDelay, 0.175f},
      {"minTimeChangeFocus", &GameConfig::minTimeChangeFocus, 1.0f},
      {"minDistanceChangeFocus", &GameConfig::minDistanceChangeFocus, 1.0f},
      {"defaultBoxSpeed", &GameConfig::defaultBoxSpeed, 8.0f},
      {"defaultBoxSize", &GameConfig::defaultBoxSize, 1.6f},
      {"touchLineTolerance", &GameConfig::touchLineTolerance, 1.0f},
      {"linePositionY", &GameConfig::linePositionY, -2.9f},
      {"maxCameraAspect", &GameConfig::maxCameraAspect, 0.6f},
      {"minTimeBetweenOpNotes", &GameConfig::minTimeBetweenOpNotes, 0.5f},
      {"boostHealthRate", &GameConfig::boostHealthRate, 2.0f},
      {"boostSpeedDownRate", &GameConfig::boostSpeedDownRate, 0.8f},
      {"boostSpeedUpRate", &GameConfig::boostSpeedUpRate, 2.0f},
  };
  return rows;
}

// Compares channel by channel within 1e-6, because the expected values are quotients or decimals
// rounded to seven places and need not equal the computed floats bit for bit.
void expectColor(const engine::Color& actual, float r, float g, float b, float a) {
  EXPECT_NEAR(actual.r, r, 1e-6f);
  EXPECT_NEAR(actual.g, g, 1e-6f);
  EXPECT_NEAR(actual.b, b, 1e-6f);
  EXPECT_NEAR(actual.a, a, 1e-6f);
}

// Checks every default; `context` tells the start-up values from the reset ones.
void expectAllDefaults(const char* context) {
  SCOPED_TRACE(context);
  // Ints must match exactly, while EXPECT_FLOAT_EQ allows a few units of rounding. The row name is
  // needed to tell which field failed, since all rows fail at the same statement.
  for (const auto& row : intDefaults()) EXPECT_EQ(*row.field, row.expected) << row.name;
  for (const auto& row : floatDefaults()) EXPECT_FLOAT_EQ(*row.field, row.expected) << row.name;

  EXPECT_FALSE(GameConfig::isTestMode);
  EXPECT_EQ(GameConfig::storeUrl, "https://play.google.com/store/apps/details?id=com.rhythm.game");

  // The outer two brace pairs belong to std::array and the plain array inside it, the innermost to
  // each row. Whole tables are compared, so one changed row is enough to fail.
  const std::array<std::array<int, 2>, 3> ads{{{1, 1}, {1, 2}, {99999, 3}}};
  const std::array<std::array<int, 2>, 2> stars{{{1, 1}, {99999, 3}}};
  EXPECT_EQ(GameConfig::adsToUnlockTable, ads);
  EXPECT_EQ(GameConfig::starsToUnlockTable, stars);

  expectColor(GameConfig::mainColor, 160 / 255.0f, 221 / 255.0f, 1, 1);
  expectColor(GameConfig::disableColor, 107 / 255.0f, 107 / 255.0f, 107 / 255.0f, 1);
  expectColor(GameConfig::buttonColor, 0, 0, 0, 1);
  EXPECT_NEAR(GameConfig::colorOffset.x, 140 / 255.0f, 1e-6f);
  EXPECT_NEAR(GameConfig::colorOffset.y, 70 / 255.0f, 1e-6f);
  EXPECT_NEAR(GameConfig::colorOffset.z, 110 / 255.0f, 1e-6f);
  // Derived from the defaults and not clamped to 1.
  expectColor(GameConfig::brightColor, 1.1764706f, 1.1411765f, 1.4313725f, 1);
  // Each channel is mainColor plus or minus colorOffset: bright red is (160 + 140) / 255 =
  // 1.1764706, and dark red is (160 - 140) / 255 = 0.0784314.
  expectColor(GameConfig::darkColor, 0.0784314f, 0.5921569f, 0.5686275f, 1);
}

// Runs first in this program, so it sees the values the table starts with.
TEST(GameConfig, StartsWithTheDefaults) {
  expectAllDefaults("start-up");
  EXPECT_EQ(GameConfig::defaultSongId, "");
}

TEST(GameConfig, ResetRestoresEveryDefault) {
  // -777 matches no expected value in either table, so a field that the reset skips cannot pass by
  // chance. The fields set by hand below likewise get values that differ from their defaults.
  for (const auto& row : intDefaults()) *row.field = -777;
  for (const auto& row : floatDefaults()) *row.field = -777.0f;
  GameConfig::isTestMode = true;
  GameConfig::storeUrl = "changed";
  GameConfig::defaultSongId = "changed";
  GameConfig::adsToUnlockTable[0] = {5, 5};
  GameConfig::starsToUnlockTable[1] = {5, 5};
  GameConfig::mainColor = engine::Color::white();
  GameConfig::disableColor = engine::Color::white();
  GameConfig::buttonColor = engine::Color::white();
  GameConfig::colorOffset = engine::Vector3::one();
  GameConfig::brightColor = engine::Color::clear();
  GameConfig::darkColor = engine::Color::clear();

  GameConfig::resetToDefaults();

  expectAllDefaults("after reset");
  EXPECT_EQ(GameConfig::defaultSongId, "");
}

TEST(GameConfig, DefaultSongIdIsTheFirstBuiltInSong) {
  const std::vector<std::string> listSongIds = {"tutorial", "nang-som", "pho-dem"};
  GameConfig::resetToDefaults(listSongIds);
  EXPECT_EQ(GameConfig::defaultSongId, "tutorial");
  GameConfig::resetToDefaults();
}

TEST(GameConfig, NewMainColorLeavesDerivedColorsAlone) {
  // Bright and dark are stored values, not computed on each read: with this colour a fresh bright
  // red would be 0.1 + 140 / 255, about 0.649, yet 1.1764706 is still expected. Code that changes
  // mainColor must not count on them following.
  GameConfig::mainColor = engine::Color(0.1f, 0.2f, 0.3f, 1);
  expectColor(GameConfig::brightColor, 1.1764706f, 1.1411765f, 1.4313725f, 1);
  expectColor(GameConfig::darkColor, 0.0784314f, 0.5921569f, 0.5686275f, 1);
  GameConfig::resetToDefaults();
}

}  // namespace
}  // namespace game
