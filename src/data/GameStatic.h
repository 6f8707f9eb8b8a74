/*
 * Declares the scene's hub component together with a mostly static interface to stored progress,
 * so most of it can be called without a hub instance. The instance itself carries only scene state
 * and runs PlaySong, which needs a live component for its routine. Definitions are spread over
 * several source files, all working on the same preference keys, so a key's reader and writer may
 * sit in different ones. Ids and values are passed on largely unchecked; the getters decide what a
 * missing or odd value means.
 */
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>  // the readers include the whole library
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/data/SongData.h"

namespace game {

// Forward declarations are enough for the references below and keep this header from pulling in
// both controllers.
class ListSongController;
class GameController;

enum class ScreenType : std::int32_t { MAIN_MENU_SCREEN = 0, GAME_SCREEN = 1 };

// The per-scene hub, and the song progress kept in the preference store. Every setter here
// flushes the store at once.
class GameStatic : public engine::Component {
 public:
  // Set by awake, so it is empty until the first hub wakes; code that uses it has to allow for
  // that.
  static inline engine::Ref<GameStatic> ins;
  // Holds the answer of the last sign-in for this process and is not stored. While it is true,
  // ConnectToGooglePlayService returns at once.
  static inline bool IsConnectedGooglePlayService = false;

  ScreenType currentScreen = ScreenType::MAIN_MENU_SCREEN;
  // These two references are not registered in fields(), unlike the screen, revival count and song
  // data.
  engine::Ref<ListSongController> listSongController;
  engine::Ref<GameController> gameController;
  int numberRevival = 0;
  std::shared_ptr<SongData> songData;

  void awake() override;
  void start() override;
  void fields(engine::Fields& f) override;

  // One-time unlock set-up per configured version.
  void setupSongStatus();

  // Progress keys.
  static void setSongStatus(const std::string& id, int value);
  // Looks at the stored flag alone. Use isSongUnlocked to decide whether a song may be started,
  // since a free online song can be playable with no flag set.
  static bool isSongUnlock(const std::string& id);
  // Open to play as the song list shows it: unlocked, or an online song that costs nothing.
  static bool isSongUnlocked(const Song& song);
  static int getNumberAdsOfSong(const std::string& id);
  static void setNumberAdsOfSong(const std::string& id, int value);
  // Both requirements depend on how many songs are already unlocked, so pass the current count and
  // ask again after each unlock.
  static int getNumberAdsNeedToUnLock(int unlockCount);
  static int getNumberStarNeedToUnLock(int unlockCount);
  static int getHighScoreStar(const std::string& id);
  // Returns true when the stored value rose, which lets a caller tell a new best from a repeat.
  static bool saveHighScoreStar(const std::string& id, int stars);
  // The key need not be a plain song id: LevelController::AddScore also passes event-prefixed ids
  // and the names of its run and week sums.
  static int getHighScore(const std::string& key);
  static bool saveHighScore(const std::string& key, int score);
  static bool isFavoriteSong(const std::string& id);
  static void setFavoriteSong(const std::string& id, int value);
  static int getTotalNumberSongUnlock();
  // Overwrites the running total; countTotalNumberSongUnlock adds one to it. The total is kept on
  // its own and is not derived from the unlock flags.
  static void setTotalNumberSongUnlock(int value);
  static void countTotalNumberSongUnlock();
  static void setLastSongsUnlock(const std::string& id);
  static std::vector<std::string> getListLastSongsUnlock();
  // Takes the finished comma-separated text and replaces the whole history, with no limit on its
  // length.
  static void setListLastSongsUnlock(const std::string& text);
  static bool isRemoveAds();
  // The text is stored as it comes; getSongInfo is where it gets parsed, so bad JSON shows up only
  // on reading.
  static void setSongInfo(const std::string& id, const std::string& text);

  // Queries over the run's song list.
  static int getFirstSongLock();
  // A null result means either no run or no such id in the run's list, which in event mode holds
  // the event's songs only.
  static std::shared_ptr<Song> getSongByID(const std::string& id);
  static std::shared_ptr<Song> getPreviousSong(const std::string& id);
  // Null for the last song as well as for an unknown id. Lock state plays no part here, in
  // contrast to LevelController::NextSong.
  static std::shared_ptr<Song> getNextSong(const std::string& id);
  static std::vector<std::shared_ptr<Song>> getListSongLocked();
  static std::vector<std::shared_ptr<Song>> getListSongUnLocked();
  // Returns locked songs in list order, passing over excludedId.
  static std::vector<std::string> getListSongIDToUnlock(const std::string& excludedId, int n);

  // Operations nothing in the game calls yet; they complete the key table.
  static void UnlockSong(const std::string& id, bool unused = false);
  static void unlockRandomSong(bool unused = false);
  static bool hasSongData(const std::string& id);
  static bool HasSongAudioFile(const Song& song);
  // Waits until the song's chart and audio are on the device, behind the loading overlay, then
  // runs `callback`.
  void PlaySong(std::shared_ptr<Song> song, std::function<void()> callback);
  static void openStore();
  static void ConnectToGooglePlayService();
  // Empty both when nothing is stored and when the stored text is not valid JSON.
  static std::optional<nlohmann::json> getSongInfo(const std::string& id);
  static void logBuyCoin(const std::string& packId, int coinAdd, int playerCoin,
                         const std::string& transactionId, bool unused = false);
  static nlohmann::json getLogBuyCoinData();
  static void clearLogBuyCoinData();
  static void addSongExtra(const std::string& id);
  static void addPlayerCoin(int n);
  // Returns the new total, so the caller need not read it back.
  static int addDiamond(int n);
  static bool saveHighNumber(int n);
  static int getHighNumber();
  // True as soon as any non-empty game data text is stored; the text itself is not examined.
  static bool canContinue();
  static void SetListAllSongsFromServer(const std::vector<std::string>& ids);
  static std::vector<std::string> GetListAllSongsFromServer();
  static void SetListNewSongsFromServer(const std::vector<std::string>& ids);
  static std::vector<std::string> GetListNewSongsFromServer();
  static void setRemoveAdsFlag(int value);
  static void SetRecentAddNewSongsFlag(int value);
  static void setTutorial(int value);
  static bool isTutorial();
  static void setLastSongID(const std::string& id);
  static std::string getLastSongID();
  static void setClickAdsID(int number, int value);
  static bool isClickAdsID(int number);
  static void setListSongsExtra(const std::string& text);
  static std::string getListSongsExtra();
  static void setListNewSong(const std::string& text);
  static std::string getListNewSongs();
  static void setOneSignalPlayerID(const std::string& id);
  static std::string getOneSignalPlayerID();
  static void SetSongDataVersion(int value);
  static int GetSongDataVersion();
  static void setListSongVersion(int value);
  static int getListSongVersion();
  static void setSongName(const std::string& id, const std::string& name);
  static std::string getSongName(const std::string& id);
  static void setSingerName(const std::string& id, const std::string& name);
  static std::string getSingerName(const std::string& id);
  static void saveGameData(const std::string& text);
  // Does nothing: a call without text leaves the saved game data as it is.
  static void saveGameData() {}
  static std::string getGameData();
  static void SetGameConfig(const std::string& text);
  static void setGameConfig(const std::string& text);
  static std::string getGameConfig();
  static void setPlayerCoin(int value);
  static int getPlayerCoin();
  static void setInitPlayerCoinStatus(int value);
  static bool isInitPlayerCoin();
  static int getNumDiamond();
  static void saveBallSelected(int id);
  static int getBallSelected();
  static void unLockBall(int number);
  static bool isUnlockBall(int number);
  static void setBannedStatus(int value);
  static bool isBanned();
  static void saveMusicSetting(bool on);
  static bool isMusicEnale();
  static void saveSoundSetting(bool on);
  static bool isSoundEnale();
  static void setNumberSongClient(int value);
  static int getNumberSongClient();
  static void postScore(int, int) {}
  static void addListSongExtends(const std::string&) {}

 private:
  // Song and callback are taken by value on purpose. A coroutine copies its parameters into its
  // own frame, so both outlive the PlaySong call that started it.
  engine::Routine PlaySongRoutine(std::shared_ptr<Song> song, std::function<void()> callback);
};

}  // namespace game
