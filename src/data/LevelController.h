#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/data/GameMode.h"
#include "src/data/SongData.h"

namespace engine {
class AudioClip;
}

namespace game {

// Beats and onsets of an analysed clip; defined by the custom-song flow.
struct AnalysisData;

// The persistent current run: the song list in story order, mode, difficulty, current song,
// week, scores, boosts, the event being played and a custom song.
class LevelController : public engine::Component {
 public:
  static inline engine::Ref<LevelController> ins;

  std::shared_ptr<SongData> songData;
  std::shared_ptr<SongData> eventSongData;
  std::vector<std::shared_ptr<Song>> listSong;
  int currentSongId = 0;
  GameMode gameMode = GameMode::StoryMode;
  DifficultMode gameDifficultMode = DifficultMode::normal;
  int currentScore = 0;
  int currentWeek = 0;
  bool isSwapCharacter = false;
  bool isBoostHealth = false;
  bool isBoostSpeedDown = false;
  bool isBoostSpeedUp = false;
  std::shared_ptr<AnalysisData> customSongData;
  std::shared_ptr<engine::AudioClip> customAudioClip;
  std::string eventId;
  int weekScore = 0;
  int scoreWeek = 0;
  bool isTryWeek = false;
  // A song of the online tab being played in free play; it is not in `listSong`, so going on
  // after it leads back to the song list.
  std::shared_ptr<Song> servedSong;

  void awake() override;
  void onDestroy() override;
  void fields(engine::Fields& f) override;

  void UpdateListSong();
  void StartGame(GameMode mode, const std::string& levelId, bool isTryWeek);
  // A free-play run of one served song, readied on the device beforehand.
  void StartServedSong(std::shared_ptr<Song> song);
  // None when the list is empty.
  std::shared_ptr<Song> GetCurrentSong() const;
  std::vector<std::shared_ptr<Song>> GetWeekSong(int week) const;
  std::shared_ptr<Song> SetRandomSong() const;
  int GetMaxWeekLocal() const;
  int GetMaxWeek() const;
  int GetWeekBannerIndex() const;
  std::vector<std::string> GetListWeekName() const;
  void EnterEventMode();
  void QuitEventMode();

  void AddScore(int score);
  std::shared_ptr<Song> NextSong();
  std::shared_ptr<Song> PreviousSong();
  std::shared_ptr<Song> ReplaySong();
  bool CanUnlockSong() const;
  // Within the game's weeks and built in, or in the week pack that is loaded.
  bool CanPlayWithoutDownload(const Song& song) const;

  float GetBoostHealthRate() const;
  float GetBoostSpeedRate() const;
  void ResetBoostEffect();
  void ResetCustomSong();

  // Developer-console handlers; they act on `ins`.
  static void ChangeLevel(int index);
  static void NextLevel();
  static void ChangeWeek(int week);
  static void ChangeLevelId(const std::string& id);
  static void UnlockWeek(int week);

  // Index of the first song of the list with the id, or -1.
  int indexOfSong(const std::string& id) const;

 private:
  void registerCommands();
  // The run's sums start from nothing.
  void ResetScores();
  // Free play goes on to the next song down the list the player has unlocked; none at the end.
  std::shared_ptr<Song> NextFreePlaySong();
  static void reloadPlayScene();

  bool isPrimary_ = false;
  uint64_t remoteSubscription_ = 0;
};

}  // namespace game
