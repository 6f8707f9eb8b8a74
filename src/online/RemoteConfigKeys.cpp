/*
 * Ties each remote key to the GameConfig field it overwrites and decides which values may land
 * there. LoadNewConfig walks the table from keyTable, picks a getter by the kind of target and
 * passes the field's present value along. Numbers then go through store, which runs the entry's
 * check and either writes the field or logs why it stays. The table holds addresses, not values,
 * so a later call works on the fields as they stand by then.
 */
#include <array>
#include <cmath>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "src/data/GameConfig.h"
#include "src/online/RemoteConfig.h"

namespace game {

namespace {

// Why a value would break play, or none when it is fine.
using IntCheck = const char* (*)(int);
using FloatCheck = const char* (*)(float);

const char* aboveZero(int value) { return value > 0 ? nullptr : "must be above 0"; }

// Infinity would pass the comparison with 0, so the finite test is needed; coming first, it also
// gives NaN the accurate reason.
const char* finiteAboveZero(float value) {
  if (!std::isfinite(value)) return "must be a finite number";
  return value > 0 ? nullptr : "must be above 0";
}

const char* finite(float value) {
  return std::isfinite(value) ? nullptr : "must be a finite number";
}

// Each digit names one week in story order; a repeated digit would number a song into two
// weeks and leave another week empty.
const char* distinctWeekDigits(int value) {
  // One flag per decimal digit. For 1232 the flags of 1, 2 and 3 are set, then the second 2 finds
  // its flag raised and the value is refused.
  std::array<bool, 10> seen{};
  for (char c : std::to_string(value)) {
    // Skips a minus sign, which would otherwise index outside the array.
    if (c < '0' || c > '9') continue;
    if (seen[static_cast<size_t>(c - '0')]) return "repeats a week digit";
    seen[static_cast<size_t>(c - '0')] = true;
  }
  return nullptr;
}

struct ColorField {
  engine::Color* field;
};
struct IntField {
  int* field;
  IntCheck check = nullptr;
};
struct FloatField {
  float* field;
  // Applies to table rows that name no check, so NaN and infinity are refused for them too.
  FloatCheck check = finite;
};

struct Key {
  const char* name;
  std::variant<ColorField, IntField, FloatField> target;
};

// In the order of reading: colours, then ints, then floats.
const std::array<Key, 38>& keyTable() {
  using G = GameConfig;
  // The size must match the rows. Too many fail to compile, but too few leave zeroed entries whose
  // null name and null field LoadNewConfig would go on to use.
  static const std::array<Key, 38> table{{
      {"maColor", ColorField{&G::mainColor}},
      {"disColor", ColorField{&G::disableColor}},
      {"brColor", ColorField{&G::brightColor}},
      {"buColor", ColorField{&G::buttonColor}},
      {"daColor", ColorField{&G::darkColor}},
      {"NATUSONG", IntField{&G::numberAdsToUnlockSong}},
      {"NSTUSONG", IntField{&G::numberStarsToUnlockSong}},
      {"NTPGCSADS", IntField{&G::minSongPlaysBeforeAds}},
      {"TBTAVIDEO", IntField{&G::minTimeBetweenMainAds}},
      {"TBTAVIDEO2", IntField{&G::minTimeBetweenOtherAds}},
      {"NTPGCSRATE", IntField{&G::remoteRateCount}},
      {"MNBGEN", IntField{&G::remoteGenCount}},
      {"TPGSCSA", IntField{&G::minGamePlaysBeforeTransitionAds}},
      {"MAXHEL", IntField{&G::maxHealth, aboveZero}},
      {"MAXHLNC", IntField{&G::maxLongNoteLength}},
      {"HINSAM", IntField{&G::healthIncreaseAmount}},
      {"HDCSAM", IntField{&G::healthDecreaseAmount}},
      {"ISOPNINTU", IntField{&G::isShowOpNoteInTutorial}},
      {"ISSHADSPU", IntField{&G::isShowServerBanner}},
      {"ISSHOWCHAR", IntField{&G::isShowCharacter}},
      {"ISBINGAME", IntField{&G::isBannerInGame}},
      {"ISUSEBSER", IntField{&G::isUseBackupServer}},
      {"NUMBCFCHAR", IntField{&G::focusChangeBeats}},
      {"MAXWSIGAME", IntField{&G::maxWeekInGame}},
      {"ISSHCHSELEC", IntField{&G::isShowCharacterSelect}},
      {"ISCLLAPI", IntField{&G::isCallApi}},
      {"SDWEEKSRT", IntField{&G::weekSortOrder, distinctWeekDigits}},
      {"CTSBTCHPL", IntField{&G::beatsPerSideSwitch}},
      {"NUMLVSBING", IntField{&G::levelsShowBannerInGame}},
      {"DBSPEED", FloatField{&G::defaultBoxSpeed, finiteAboveZero}},
      {"DBSIZE", FloatField{&G::defaultBoxSize, finiteAboveZero}},
      {"DTPMUSIC", FloatField{&G::musicDelay}},
      {"DTCDEF", FloatField{&G::noteDelay}},
      {"MINTCF", FloatField{&G::minTimeChangeFocus}},
      {"MINDCF", FloatField{&G::minDistanceChangeFocus}},
      {"OBOXT", FloatField{&G::touchLineTolerance}},
      {"LINEPOSY", FloatField{&G::linePositionY}},
      {"MINTSOAMN", FloatField{&G::minTimeBetweenOpNotes}},
  }};
  return table;
}

template <typename T, typename Check>
void store(const char* key, T* field, T value, Check check) {
  // Without a check, `why` is null and the value is written. Reasons are worded to follow the
  // value in the log line, as in "= -1 must be above 0".
  if (const char* why = check != nullptr ? check(value) : nullptr) {
    engine::logWarning("RemoteConfig: {} = {} {}; keeping {}", key, value, why, *field);
    return;
  }
  *field = value;
}

}  // namespace

void RemoteConfig::LoadNewConfig() {
  for (const Key& key : keyTable()) {
    // Colours have no check and bypass store. A new kind of target needs its own branch here, or
    // its keys are passed over silently.
    if (const auto* color = std::get_if<ColorField>(&key.target)) {
      *color->field = GetRemoteColor(key.name, *color->field);
    } else if (const auto* integer = std::get_if<IntField>(&key.target)) {
      store(key.name, integer->field, GetRemoteInt(key.name, *integer->field), integer->check);
    } else if (const auto* decimal = std::get_if<FloatField>(&key.target)) {
      store(key.name, decimal->field, GetRemoteFloat(key.name, *decimal->field), decimal->check);
    }
  }
}

}  // namespace game
