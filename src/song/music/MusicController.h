#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "src/data/Song.h"
#include "src/song/beat/BPMTick.h"
#include "src/song/chart/ChartRecords.h"
#include "src/song/chart/LevelChart.h"
#include "src/song/music/MusicPlayer.h"
#include "src/song/music/MusicSession.h"

namespace game {

// A callback that receives the tempo in beats per minute.
using BeatHandler = engine::Event<std::int32_t>;

// The play scene's song clock: reads the chart, has the player load and play the song, hands
// out chart rows when their time has come, raises the beat and notices the end of the song.
class MusicController : public BPMTick {
 public:
  MusicSession gameController;
  LevelChart levelData;
  std::int32_t currentSegmentIndex = 0;
  std::int32_t currentNoteIndex = 0;
  std::int32_t currentNoteBonus = 0;
  std::int32_t maxNoteBonus = 0;
  bool canStartGame = false;
  bool canGenerateNextNote = true;
  float nextBonusNoteTime = 0.0f;
  float songLength = 0.0f;
  std::shared_ptr<Song> currentSong;
  engine::Ref<MusicPlayer> musicPlayer;
  BeatHandler onBPMTick;
  std::int32_t musicBeatIndex = 0;
  std::int32_t preStartBeatIndex = 0;

  // The tempo of an analysed custom song's first beat, when the current run carries one; by
  // default read from the run's custom song (none without beats: the chart's tempo stays).
  std::function<std::optional<float>()> customSongTempo;

  void fields(engine::Fields& f) override;
  void awake() override;
  void update() override;
  void onDestroy() override;

  void Init(std::shared_ptr<Song> song, MusicSession session);
  void Dispose();

  virtual void SetCanGenerateNextNote(bool value);
  virtual void PauseMusic();
  // The next due row (bonus false) or a made-up bonus row; null when none. A returned row
  // stays valid until the next call.
  virtual const ChartRow* getNextNotes(bool bonus, float time);
  virtual void LoadLevelChart(const Song& song);
  virtual int resetDataForRevival(float time);
  virtual void PlayMusic();
  virtual void SetTimePlayMusic(float time);
  virtual void LoadMusic(std::shared_ptr<Song> song);
  virtual void resetData();
  virtual bool CanGenerateNextNote() const;
  virtual float GetCurrentTimePlay();
  virtual bool CheckEndSong();
  virtual int GetGameStarByNotePass(int ignored);
  virtual bool CanStartGame() const;
  virtual bool IsOnlineSong() const;
  virtual const ChartRow* getNextNotesBonusTime(float time);
  virtual void SetCanStartGame(bool value);

  // Seconds from a chart time to the music time its note meets the tap line and its beat falls,
  // before the player's own note-delay setting.
  static float NoteDelay();
  // A developer walk over the loaded chart, apart from play's own: the next row due at `time`
  // that this walk has not handed out yet; null when none.
  const ChartRow* GetNextNoteByDataForTest(float time);

  // Whether the current song's audio failed to load.
  bool HasAudioLoadError() const { return audioLoadFailed_; }

 private:
  const ChartRow* GetNextChartRow(float time);
  void OnSongAudioLoaded();
  void OnSongAudioLoadError();
  void RaiseBeat();
  void Unsubscribe();

  ChartRow bonusRow_;
  engine::Ref<MusicPlayer> subscribedPlayer_;
  bool audioLoadFailed_ = false;
  std::size_t testSegment_ = 0;
  std::size_t testRow_ = 0;
};

}  // namespace game
