/*
 * Derives a song's file names, speed and unlock state from its plain members and lists those
 * members for serialization. `singerUnicode` and `songNameUnicode` are computed from `singer` and
 * `songName`, so code that changes either name must call `UpdateUnicodeNames` again. The
 * swap-character unlock is kept in the preferences under the song's id rather than in the object,
 * which is why even the method that sets it is const.
 */
#include "src/data/Song.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "src/data/DataHooks.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/foundation/StringUtils.h"

namespace game {

namespace {
const char* trueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

Song::Song(std::string id_, std::string fileId_, std::string songName_, std::string singer_,
           bool unlock_, bool isOnline, bool hasSongData_, bool hasVocal_)
    : songName(std::move(songName_)),
      singer(std::move(singer_)),
      id(std::move(id_)),
      fileId(std::move(fileId_)),
      hasVocal(hasVocal_),
      unlock(unlock_),
      IsOnline(isOnline),
      hasSongData(hasSongData_) {
  UpdateUnicodeNames();
}

// With id "a", an empty `fileId` and vocals, the files are "a_Inst" and "a_Voices"; without vocals
// both names are plain "a".
std::string Song::GetFileName() const { return fileId.empty() ? id : fileId; }

std::string Song::GetInstFileName() const {
  return hasVocal ? GetFileName() + "_Inst" : GetFileName();
}

std::string Song::GetVoicesFileName() const {
  return hasVocal ? GetFileName() + "_Voices" : GetFileName();
}

float Song::GetSpeedMultiple(DifficultMode mode) const {
  // A mode that is neither hard nor easy falls through to `speedMultiple`.
  if (mode == DifficultMode::hard) return speedMultipleHard;
  if (mode == DifficultMode::easy) return speedMultipleEasy;
  return speedMultiple;
}

bool Song::IsSwapCharacterUnlocked() const {
  // A stored value above 0 decides at once; otherwise the song must be in the default list, and
  // without hooks there is no list to ask.
  if (Prefs::getInt(PrefKeys::Joined(PrefKeys::unlockChar2Prefix, id), 0) > 0) return true;
  const DataHooks* hooks = DataHooks::get();
  if (hooks == nullptr) return false;
  const auto& ids = hooks->swapDefaultUnlockSongIds;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Song::UnlockSwapCharacter() const {
  Prefs::setInt(PrefKeys::join(PrefKeys::unlockChar2Prefix, id), 1);
}

void Song::UpdateUnicodeNames() {
  singerUnicode = StringUtils::ConvertStringToUnUnicode(singer);
  songNameUnicode = StringUtils::ConvertStringToUnUnicode(songName);
}

void Song::LogInfo() const {
  engine::logInfo(
      "id :: {} - fileID :: {} - songName :: {} - singer :: {} - unlock :: {} - isOnline :: {} - "
      "hasSongData :: {}",
      id, fileId, songName, singer, trueFalse(unlock), trueFalse(IsOnline), trueFalse(hasSongData));
}

void Song::fields(engine::Fields& f) {
  f("songName", songName)("singer", singer)("id", id)("fileId", fileId);
  f("speedMultipleEasy", speedMultipleEasy)("speedMultiple", speedMultiple);
  f("speedMultipleHard", speedMultipleHard)("hasVocal", hasVocal)("week", week);
  f("weekId", weekId)("myCharacterIcon", myCharacterIcon)("opCharacterIcon", opCharacterIcon);
  f("isDataSwap", isDataSwap)("isSelectBackground", isSelectBackground);
  f("isIncludeInBuild", isIncludeInBuild)("isMappingNote", isMappingNote)("unlock", unlock);
  f("IsOnline", IsOnline)("hasSongData", hasSongData)("costAds", costAds);
  f("songNameUnicode", songNameUnicode)("singerUnicode", singerUnicode);
  // Only a load copies the week, so saving after a renumbering leaves `authoredWeek` as it was. A
  // loaded week of 3 sets both to 3.
  if (f.mode() == engine::Fields::Mode::Load) authoredWeek = week;
}

}  // namespace game
