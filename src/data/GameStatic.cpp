/*
 * Keeps song progress as separate preference keys built from a prefix and an id, and answers
 * queries about the song list that LevelController holds for the current run. Nothing is cached
 * here: a getter goes to the store on each call, and a list query walks the live list, giving
 * null, 0 or an empty result when there is no run. setupSongStatus joins the two sides by turning
 * stored stars and ad counts into unlock flags, so it can do its work only once
 * LevelController::ins is set.
 */
#include "src/data/GameStatic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "src/data/DataHooks.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/data/PlayCounter.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/foundation/GameUtils.h"

namespace game {

namespace {

using PrefKeys::join;

void setAndFlush(std::string_view key, int value) {
  Prefs::setInt(key, value);
  Prefs::save();
}

// Points at the live list, not a copy, so a caller must not hold an iterator into it across
// anything that rebuilds the list. Null means there is no run.
const std::vector<std::shared_ptr<Song>>* runSongs() {
  return LevelController::ins ? &LevelController::ins->listSong : nullptr;
}

// The first row whose bound is above count wins, so the rows must stand in rising order of bound.
// With rows {5, 1} and {10, 2}, a count of 4 gives 1, a count of 5 gives 2 and a count of 10 gives
// past.
int threshold(std::span<const std::array<int, 2>> table, int count, int past) {
  for (const auto& row : table)
    if (row[0] > count) return row[1];
  return past;
}

}  // namespace

void GameStatic::awake() {
  // The newest hub takes over the shared reference; unlike LevelController, a second instance does
  // not destroy itself.
  ins = this;
  setupSongStatus();
}

void GameStatic::start() { PlayCounter::IncrementGamesPlayed(); }

void GameStatic::fields(engine::Fields& f) {
  f("currentScreen", currentScreen)("numberRevival", numberRevival)("songData", songData);
}

void GameStatic::setupSongStatus() {
  if (Prefs::getInt(PrefKeys::setupSongDataVersion, 0) >= GameConfig::songStatusSetupVersion)
    return;
  // Without the run's list there is nothing to set up; keep the version so the next hub retries.
  const auto* songs = runSongs();
  if (songs == nullptr) {
    engine::logError("Song status setup needs the current run; skipped for now");
    return;
  }
  setAndFlush(PrefKeys::setupSongDataVersion, GameConfig::songStatusSetupVersion);
  if (!songData) {
    engine::logError("Song Data is null");
    return;
  }
  const std::vector<std::string> defaults =
      DataHooks::get() ? DataHooks::get()->defaultUnlockSongIds : std::vector<std::string>{};
  const int starsNeeded = GameConfig::numberStarsToUnlockSong;
  int count = 0;
  // Copy: the list must not change under the passes even if a reload hook rebuilds it.
  const auto list = *songs;
  // The first pass grants by fixed rules: a default id, enough stars on the song itself, or enough
  // stars on the song before it. The last rule looks at stars and not at unlock flags, so one
  // unlock does not set off a chain through the rest of the list.
  for (const auto& song : list) {
    if (GameUtils::ContainsIgnoreCase(defaults, song->id) ||
        getHighScoreStar(song->id) >= starsNeeded) {
      setSongStatus(song->id, 1);
      ++count;
    } else if (isSongUnlock(song->id)) {
      ++count;
    } else if (auto previous = getPreviousSong(song->id);
               previous && getHighScoreStar(previous->id) >= starsNeeded) {
      setSongStatus(song->id, 1);
      ++count;
    }
  }
  // This pass must follow the first, because the two tables are looked up by count. The count goes
  // on rising here, so a later song can be measured against a later row than an earlier one.
  for (const auto& song : list) {
    const bool byAds =
        !isSongUnlock(song->id) && getNumberAdsOfSong(song->id) >= getNumberAdsNeedToUnLock(count);
    if (byAds || getHighScoreStar(song->id) >= getNumberStarNeedToUnLock(count)) {
      setSongStatus(song->id, 1);
      ++count;
    }
  }
}

void GameStatic::setSongStatus(const std::string& id, int value) {
  setAndFlush(join(PrefKeys::unlockSongPrefix, id), value);
}

// A key that was never written reads as 0, so an unknown id counts as locked. The key built here
// has to match the one setSongStatus writes.
bool GameStatic::isSongUnlock(const std::string& id) {
  return Prefs::getInt(PrefKeys::Joined(PrefKeys::unlockSongPrefix, id), 0) > 0;
}

bool GameStatic::isSongUnlocked(const Song& song) {
  return (song.IsOnline && song.costAds == 0) || isSongUnlock(song.id);
}

int GameStatic::getNumberAdsOfSong(const std::string& id) {
  return Prefs::getInt(PrefKeys::Joined(PrefKeys::adsSongPrefix, id), 0);
}

void GameStatic::setNumberAdsOfSong(const std::string& id, int value) {
  setAndFlush(join(PrefKeys::adsSongPrefix, id), value);
}

int GameStatic::getNumberAdsNeedToUnLock(int unlockCount) {
  return threshold(GameConfig::adsToUnlockTable, unlockCount, GameConfig::numberAdsToUnlockSong);
}

int GameStatic::getNumberStarNeedToUnLock(int unlockCount) {
  return threshold(GameConfig::starsToUnlockTable, unlockCount,
                   GameConfig::numberStarsToUnlockSong);
}

int GameStatic::getHighScoreStar(const std::string& id) {
  return Prefs::getInt(PrefKeys::Joined(PrefKeys::highScoreStarPrefix, id), 0);
}

bool GameStatic::saveHighScoreStar(const std::string& id, int stars) {
  // Capped before the comparison, so a result of 5 is stored as 3 and a later 4 is no improvement.
  stars = std::min(stars, 3);
  if (getHighScoreStar(id) >= stars) return false;
  setAndFlush(join(PrefKeys::highScoreStarPrefix, id), stars);
  return true;
}

int GameStatic::getHighScore(const std::string& key) {
  return Prefs::getInt(PrefKeys::Joined(PrefKeys::highScorePrefix, key), 0);
}

// Stores strict improvements only. An equal score returns false, and since a missing key reads as
// 0, a first score of 0 is not written either.
bool GameStatic::saveHighScore(const std::string& key, int score) {
  if (getHighScore(key) >= score) return false;
  setAndFlush(PrefKeys::highScore(key), score);
  return true;
}

bool GameStatic::isFavoriteSong(const std::string& id) {
  return Prefs::getInt(PrefKeys::Joined(PrefKeys::favoriteSongPrefix, id), 0) > 0;
}

void GameStatic::setFavoriteSong(const std::string& id, int value) {
  setAndFlush(join(PrefKeys::favoriteSongPrefix, id), value);
}

int GameStatic::getTotalNumberSongUnlock() {
  return Prefs::getInt(PrefKeys::totalNumberSongUnlock, 0);
}

void GameStatic::setTotalNumberSongUnlock(int value) {
  setAndFlush(PrefKeys::totalNumberSongUnlock, value);
}

void GameStatic::countTotalNumberSongUnlock() {
  setTotalNumberSongUnlock(getTotalNumberSongUnlock() + 1);
}

// Appends to a bounded history, oldest first. With a maximum of 3, "a,b,c" followed by d becomes
// "b,c,d". A repeated id is added again, and an id must not contain a comma, since the comma is
// the separator.
void GameStatic::setLastSongsUnlock(const std::string& id) {
  auto ids = getListLastSongsUnlock();
  // The empty test guards the erase: with a maximum of 0 or less the size test alone would pass on
  // an empty list.
  if (!ids.empty() && static_cast<int>(ids.size()) >= GameConfig::maxLastSongsUnlock)
    ids.erase(ids.begin());
  ids.push_back(id);
  std::string text;
  for (size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + ids[i];
  setListLastSongsUnlock(text);
}

std::vector<std::string> GameStatic::getListLastSongsUnlock() {
  const std::string text = Prefs::getString(PrefKeys::lastSongsUnlock, "");
  std::vector<std::string> ids;
  // Without this an empty text would come back as one empty id instead of no ids.
  if (text.empty()) return ids;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    // For the last id comma is npos, and the oversized length makes substr stop at the end of the
    // text. "a,b" gives "a" from 0 and then "b" from 2.
    ids.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return ids;
}

void GameStatic::setListLastSongsUnlock(const std::string& text) {
  Prefs::setString(PrefKeys::lastSongsUnlock, text);
  Prefs::save();
}

bool GameStatic::isRemoveAds() { return Prefs::getInt(PrefKeys::removeAds, 0) > 0; }

void GameStatic::setSongInfo(const std::string& id, const std::string& text) {
  Prefs::setString(join(PrefKeys::songInfoPrefix, id), text);
  Prefs::save();
}

// Gives the index just before the first locked song, held at 0: if song 4 is the first locked one
// the answer is 3. It is also 0 when no song is locked or there is no run, so 0 alone does not
// tell these cases apart.
int GameStatic::getFirstSongLock() {
  const auto* songs = runSongs();
  if (songs == nullptr) return 0;
  for (size_t i = 0; i < songs->size(); ++i)
    if (!isSongUnlock((*songs)[i]->id)) return std::max(static_cast<int>(i) - 1, 0);
  return 0;
}

std::shared_ptr<Song> GameStatic::getSongByID(const std::string& id) {
  const auto* songs = runSongs();
  if (songs == nullptr) return nullptr;
  for (const auto& song : *songs)
    if (song->id == id) return song;
  return nullptr;
}

// "Previous" follows the order of the run's list, which UpdateListSong may arrange differently
// from the catalogue.
std::shared_ptr<Song> GameStatic::getPreviousSong(const std::string& id) {
  const auto* songs = runSongs();
  if (songs == nullptr) return nullptr;
  for (size_t i = 0; i < songs->size(); ++i)
    if ((*songs)[i]->id == id) return i == 0 ? nullptr : (*songs)[i - 1];
  return nullptr;
}

std::shared_ptr<Song> GameStatic::getNextSong(const std::string& id) {
  const auto* songs = runSongs();
  if (songs == nullptr) return nullptr;
  for (size_t i = 0; i < songs->size(); ++i)
    if ((*songs)[i]->id == id) return i + 1 < songs->size() ? (*songs)[i + 1] : nullptr;
  return nullptr;
}

std::vector<std::shared_ptr<Song>> GameStatic::getListSongLocked() {
  std::vector<std::shared_ptr<Song>> out;
  if (const auto* songs = runSongs())
    for (const auto& song : *songs)
      if (!isSongUnlock(song->id)) out.push_back(song);
  return out;
}

std::vector<std::shared_ptr<Song>> GameStatic::getListSongUnLocked() {
  std::vector<std::shared_ptr<Song>> out;
  if (const auto* songs = runSongs())
    for (const auto& song : *songs)
      if (isSongUnlock(song->id)) out.push_back(song);
  return out;
}

std::vector<std::string> GameStatic::getListSongIDToUnlock(const std::string& excludedId, int n) {
  std::vector<std::string> ids;
  const auto* songs = runSongs();
  if (songs == nullptr) return ids;
  for (const auto& song : *songs) {
    if (song->id == excludedId) continue;
    if (!isSongUnlock(song->id)) {
      ids.push_back(song->id);
      // Tested after the push, so a positive n returns at most n ids. An n of 0 steps to -1 here
      // and so sets no limit.
      if (--n == 0) return ids;
    }
  }
  return ids;
}

}  // namespace game
