// The rest of the progress store: operations that no screen calls yet, kept so the stored
// format stays whole.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/data/BinaryFileStore.h"
#include "src/data/DataHooks.h"
#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/data/PlatformServices.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/data/SongIdCheck.h"

namespace game {

namespace {

using PrefKeys::join;

// Writes and flushes together, so a value is not left waiting in memory for some later save.
void storeInt(std::string_view key, int value) {
  Prefs::setInt(key, value);
  Prefs::save();
}

void storeString(std::string_view key, const std::string& value) {
  Prefs::setString(key, value);
  Prefs::save();
}

// Uses the number's decimal text as the last part of the key, so each number has its own entry.
std::string numbered(std::string_view prefix, int number) {
  return join(prefix, std::to_string(number));
}

}  // namespace

// The flag is written before the reload hook runs, so a list rebuilt by the hook already sees the
// song as unlocked. Pass a song that is still locked: a second call for the same id adds it to the
// history again and raises the total again.
void GameStatic::UnlockSong(const std::string& id, bool) {
  setSongStatus(id, 1);
  setLastSongsUnlock(id);
  countTotalNumberSongUnlock();
  if (auto* hooks = DataHooks::get(); hooks && hooks->reloadSongList) hooks->reloadSongList();
}

void GameStatic::unlockRandomSong(bool) {
  auto locked = getListSongLocked();
  if (locked.empty()) return;
  engine::World* world = engine::World::current();
  // The pick is used directly as an index, so this relies on range() leaving out its upper bound.
  // Without a world the first locked song is taken.
  const int pick = world ? world->random().range(0, static_cast<int>(locked.size())) : 0;
  UnlockSong(locked[static_cast<size_t>(pick)]->id);
}

// Checks from cheap to costly: the id's form, the built-in ids, then the cache. An id of abc that
// is not built in is looked up as "/abc.json". The answer is false when there are no hooks, even
// for a built-in song.
bool GameStatic::hasSongData(const std::string& id) {
  if (!isSafeSongId(id)) return false;  // ids name cache files
  const DataHooks* hooks = DataHooks::get();
  if (hooks == nullptr) return false;
  const auto& builtIn = hooks->builtInSongIds;
  if (std::find(builtIn.begin(), builtIn.end(), id) != builtIn.end()) return true;
  return hooks->isCachedFile && hooks->isCachedFile("/" + id + ".json");
}

bool GameStatic::HasSongAudioFile(const Song& song) {
  const auto* store = BinaryFileStore::get();
  // The file name becomes part of a path below, so it has to pass the check before the path is
  // built.
  if (store == nullptr || !isSafeSongId(song.GetFileName())) return false;
  // With the error_code overload a file system failure reads as "not there" instead of throwing.
  std::error_code error;
  return std::filesystem::exists(store->dataFolder() / "MusicData" / (song.GetFileName() + ".mp3"),
                                 error);
}

// Returns before the outcome is known, as the flag changes only in the callback. A refused sign-in
// leaves it false, so a later call tries again; a call made while one is still pending starts
// another.
void GameStatic::ConnectToGooglePlayService() {
  if (IsConnectedGooglePlayService) return;
  auto* services = PlatformServices::get();
  if (services == nullptr) return;
  services->gamesService().signIn([](bool connected) {
    engine::logInfo("Connected to google play service :: {}", connected ? "True" : "False");
    IsConnectedGooglePlayService = connected;
  });
}

std::optional<nlohmann::json> GameStatic::getSongInfo(const std::string& id) {
  const std::string text = Prefs::getString(join(PrefKeys::songInfoPrefix, id), "");
  if (text.empty()) return std::nullopt;
  // The false argument turns exceptions off, so bad text yields a discarded value that has to be
  // tested before use.
  auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    engine::logWarning("Stored song info of '{}' is not JSON", id);
    return std::nullopt;
  }
  return parsed;
}

// Reads the whole log, appends one entry and writes it all back, so the cost grows with the log
// until clearLogBuyCoinData is called. Both ids must be valid UTF-8, because dump() throws on
// anything else.
void GameStatic::logBuyCoin(const std::string& packId, int coinAdd, int playerCoin,
                            const std::string& transactionId, bool) {
  nlohmann::json log = getLogBuyCoinData();
  // Each inner pair begins with a string, which is what makes the library build one object here
  // and not an array of arrays.
  log.push_back({{"pack_id", packId},
                 {"coin_add", coinAdd},
                 {"player_coin", playerCoin},
                 {"transaction_id", transactionId}});
  storeString(PrefKeys::logBuyCoinData, log.dump());
}

// A key that was never written gives empty text, which fails to parse and so also ends up as an
// empty array. The result can therefore be appended to without a type check.
nlohmann::json GameStatic::getLogBuyCoinData() {
  const std::string text = Prefs::getString(PrefKeys::logBuyCoinData, "");
  auto parsed = nlohmann::json::parse(text, nullptr, false);
  // A broken record is kept on disk; callers see an empty list until it is cleared.
  if (parsed.is_discarded() || !parsed.is_array()) return nlohmann::json::array();
  return parsed;
}

void GameStatic::clearLogBuyCoinData() {
  Prefs::deleteKey(PrefKeys::logBuyCoinData);
  Prefs::save();
}

// Keeps a comma-separated list: adding b to "a" gives "a,b". The first id goes in without a
// leading comma, and repeated ids are kept.
void GameStatic::addSongExtra(const std::string& id) {
  const std::string stored = Prefs::getString(PrefKeys::listSongExtraId, "");
  storeString(PrefKeys::listSongExtraId, stored.empty() ? id : stored + "," + id);
  Prefs::setInt(PrefKeys::recentAddNewSongs, 1);
}

// Works on the stored balance, which reads as 0 before the first write. A negative n lowers it: 30
// with -10 leaves 20.
void GameStatic::addPlayerCoin(int n) { setPlayerCoin(getPlayerCoin() + n); }

int GameStatic::addDiamond(int n) {
  const int total = getNumDiamond() + n;
  storeInt(PrefKeys::numDiamond, total);
  return total;
}

// Writes strict improvements only, and as the missing value is 0, the first number recorded has to
// be above 0.
bool GameStatic::saveHighNumber(int n) {
  if (getHighNumber() >= n) return false;
  storeInt(PrefKeys::highNumber, n);
  return true;
}

int GameStatic::getHighNumber() { return Prefs::getInt(PrefKeys::highNumber, 0); }

// Storing an empty text through saveGameData is therefore enough to end the saved game.
bool GameStatic::canContinue() { return !getGameData().empty(); }

// Goes to the binary file store, not to the preferences. With no store the list is dropped without
// a message, and the getter then returns an empty list. The name string must stay the same in
// both.
void GameStatic::SetListAllSongsFromServer(const std::vector<std::string>& ids) {
  if (auto* store = BinaryFileStore::get()) store->SaveObject(ids, "list_all_songs_from_server");
}

std::vector<std::string> GameStatic::GetListAllSongsFromServer() {
  const auto* store = BinaryFileStore::get();
  if (store == nullptr) return {};
  return store->LoadObject<std::vector<std::string>>("list_all_songs_from_server")
      .value_or(std::vector<std::string>{});
}

void GameStatic::SetListNewSongsFromServer(const std::vector<std::string>& ids) {
  if (auto* store = BinaryFileStore::get()) store->SaveObject(ids, "list_new_songs_from_server");
}

// A missing store and a failed load both give an empty list, so callers cannot tell them from a
// server list with no songs.
std::vector<std::string> GameStatic::GetListNewSongsFromServer() {
  const auto* store = BinaryFileStore::get();
  if (store == nullptr) return {};
  return store->LoadObject<std::vector<std::string>>("list_new_songs_from_server")
      .value_or(std::vector<std::string>{});
}

// Read back by isRemoveAds, which takes any value above 0 as set.
void GameStatic::setRemoveAdsFlag(int value) { storeInt(PrefKeys::removeAds, value); }
void GameStatic::SetRecentAddNewSongsFlag(int value) {
  storeInt(PrefKeys::recentAddNewSongs, value);
}
void GameStatic::setTutorial(int value) { storeInt(PrefKeys::tutorial, value); }
// Exactly 1 counts as set, unlike the flags that accept any positive value.
bool GameStatic::isTutorial() { return Prefs::getInt(PrefKeys::tutorial, 0) == 1; }
void GameStatic::setLastSongID(const std::string& id) { storeString(PrefKeys::lastSongId, id); }
// Falls back to the configured default song, so a new player gets a usable id and not an empty
// one.
std::string GameStatic::getLastSongID() {
  return Prefs::getString(PrefKeys::lastSongId, GameConfig::defaultSongId);
}
void GameStatic::setClickAdsID(int number, int value) {
  storeInt(numbered(PrefKeys::clickAdsPrefix, number), value);
}
// Any non-zero value counts as clicked, negative ones included.
bool GameStatic::isClickAdsID(int number) {
  return Prefs::getInt(numbered(PrefKeys::clickAdsPrefix, number), 0) != 0;
}
// Replaces the whole list under the key that addSongExtra appends to, so the text should use the
// same comma form.
void GameStatic::setListSongsExtra(const std::string& text) {
  storeString(PrefKeys::listSongExtraId, text);
}
std::string GameStatic::getListSongsExtra() {
  return Prefs::getString(PrefKeys::listSongExtraId, "");
}
void GameStatic::setListNewSong(const std::string& text) {
  storeString(PrefKeys::listNewSongId, text);
}
std::string GameStatic::getListNewSongs() { return Prefs::getString(PrefKeys::listNewSongId, ""); }
void GameStatic::setOneSignalPlayerID(const std::string& id) {
  storeString(PrefKeys::oneSignalPlayerId, id);
}
std::string GameStatic::getOneSignalPlayerID() {
  return Prefs::getString(PrefKeys::oneSignalPlayerId, "");
}
void GameStatic::SetSongDataVersion(int value) { storeInt(PrefKeys::songDataVersion, value); }
int GameStatic::GetSongDataVersion() {
  return Prefs::getInt(PrefKeys::songDataVersion, GameConfig::defaultSongDataVersion);
}
void GameStatic::setListSongVersion(int value) { storeInt(PrefKeys::listSongVersion, value); }
// Shares its default with GetSongDataVersion but has its own key, so the two versions move
// independently once written.
int GameStatic::getListSongVersion() {
  return Prefs::getInt(PrefKeys::listSongVersion, GameConfig::defaultSongDataVersion);
}
void GameStatic::setSongName(const std::string& id, const std::string& name) {
  storeString(join(PrefKeys::songNamePrefix, id), name);
}
std::string GameStatic::getSongName(const std::string& id) {
  return Prefs::getString(join(PrefKeys::songNamePrefix, id), "");
}
void GameStatic::setSingerName(const std::string& id, const std::string& name) {
  storeString(join(PrefKeys::singerNamePrefix, id), name);
}
std::string GameStatic::getSingerName(const std::string& id) {
  return Prefs::getString(join(PrefKeys::singerNamePrefix, id), "");
}
void GameStatic::saveGameData(const std::string& text) { storeString(PrefKeys::gameData, text); }
std::string GameStatic::getGameData() { return Prefs::getString(PrefKeys::gameData, ""); }
// Both spellings write the same key with the same effect; either one can be read back with
// getGameConfig.
void GameStatic::SetGameConfig(const std::string& text) { storeString(PrefKeys::gameConfig, text); }
void GameStatic::setGameConfig(const std::string& text) { storeString(PrefKeys::gameConfig, text); }
std::string GameStatic::getGameConfig() { return Prefs::getString(PrefKeys::gameConfig, ""); }
void GameStatic::setPlayerCoin(int value) { storeInt(PrefKeys::playerCoin, value); }
int GameStatic::getPlayerCoin() { return Prefs::getInt(PrefKeys::playerCoin, 0); }
void GameStatic::setInitPlayerCoinStatus(int value) {
  storeInt(PrefKeys::initPlayerCoinStatus, value);
}
// Lets a caller tell a balance that was never set up from one that has been spent down to 0, as
// getPlayerCoin gives 0 for both.
bool GameStatic::isInitPlayerCoin() { return Prefs::getInt(PrefKeys::initPlayerCoinStatus, 0) > 0; }
int GameStatic::getNumDiamond() { return Prefs::getInt(PrefKeys::numDiamond, 0); }
// Selection and unlocking are stored apart, and the unlock flag is not consulted here.
void GameStatic::saveBallSelected(int id) { storeInt(PrefKeys::ballId, id); }
int GameStatic::getBallSelected() { return Prefs::getInt(PrefKeys::ballId, 0); }
void GameStatic::unLockBall(int number) {
  storeInt(numbered(PrefKeys::unlockBallPrefix, number), 1);
}
bool GameStatic::isUnlockBall(int number) {
  return Prefs::getInt(numbered(PrefKeys::unlockBallPrefix, number), 0) == 1;
}
void GameStatic::setBannedStatus(int value) { storeInt(PrefKeys::isBanned, value); }
bool GameStatic::isBanned() { return Prefs::getInt(PrefKeys::isBanned, 0) == 1; }
void GameStatic::saveMusicSetting(bool on) { storeInt(PrefKeys::music, on ? 1 : 0); }
// The default is 1, so music stays on until the player turns it off. The sound setting works the
// same way.
bool GameStatic::isMusicEnale() { return Prefs::getInt(PrefKeys::music, 1) == 1; }
void GameStatic::saveSoundSetting(bool on) { storeInt(PrefKeys::sound, on ? 1 : 0); }
bool GameStatic::isSoundEnale() { return Prefs::getInt(PrefKeys::sound, 1) == 1; }
void GameStatic::setNumberSongClient(int value) { storeInt(PrefKeys::numberSongClient, value); }
int GameStatic::getNumberSongClient() {
  // The configured number stands in until setNumberSongClient has stored one.
  return Prefs::getInt(PrefKeys::numberSongClient, GameConfig::defaultNumberSongClient);
}

}  // namespace game
