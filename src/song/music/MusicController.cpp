/*
 * Carries a song through play: Init reads the chart and picks the tempo, LoadMusic has the player
 * load the audio, and the completion callback opens the start gate and calls the session's start
 * hook. Each update turns scene time, and later player time, into beats, while getNextNotes
 * releases chart rows through a cursor made of a segment and a row index. Init has to come before
 * LoadMusic, because it stores the session whose stage and callbacks loading uses. resetData
 * rewinds the cursor, and a revival then replays it up to the revival time.
 */
#include "src/song/music/MusicController.h"

#include <cmath>
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Fields.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/song/beat/BeatRule.h"
#include "src/song/custom/AnalysisData.h"
#include "src/song/music/MusicVideoPlayer.h"
#include "src/song/music/SongChart.h"

namespace game {

namespace {

// Music time below which the beat still follows the scene's own clock.
constexpr float kMusicClockStart = 0.1f;
// A custom song's tempo beyond this is no tempo: at 1000 bpm a beat is 60 ms.
constexpr int kMaxTempo = 1000;

}  // namespace

void MusicController::fields(engine::Fields& f) {
  BPMTick::fields(f);
  f("musicPlayer", musicPlayer);
}

void MusicController::awake() {
  // A player that is already set is kept.
  if (!musicPlayer) musicPlayer = getComponent<MusicPlayer>();
}

void MusicController::Init(std::shared_ptr<Song> song, MusicSession session) {
  if (song == nullptr) {
    engine::logError("No song to play");
    return;
  }
  song->LogInfo();
  gameController = std::move(session);
  currentSong = std::move(song);
  // The order matters: resetData walks the notes loaded here, and chartBpm is the tempo unless an
  // analysis replaces it below.
  LoadLevelChart(*currentSong);
  resetData();
  bpm = levelData.chartBpm;
  const LevelController* run = LevelController::ins.get();
  std::optional<float> tempo;
  // A callback that is set wins outright: when it returns nothing, the run's analysis is not asked
  // and the chart's tempo stays.
  if (customSongTempo)
    tempo = customSongTempo();
  else if (run != nullptr && run->customSongData)
    tempo = run->customSongData->FirstBeatTempo();
  // The analysis of a damaged clip may report any float; the clock's tempo stays a sane int.
  if (tempo && std::isfinite(*tempo)) bpm = engine::roundedInt(*tempo, 1, kMaxTempo);
  // The video player replaces the one found in awake, so this has to happen before LoadMusic
  // subscribes to `musicPlayer`.
  if (gameController.mapData && gameController.mapData->videoPlayer)
    musicPlayer = gameObject().addComponent<MusicVideoPlayer>();
}

// Replaces `levelData` and derives the cap on bonus rows from its note count: 200 notes allow 200
// * 150 / 400 = 75 rows, while 2 notes allow none because the division truncates.
void MusicController::LoadLevelChart(const Song& song) {
  std::span<const std::string> stageCharts;
  if (gameController.mapData) stageCharts = gameController.mapData->noteDatas;
  levelData = ReadSongChart(engine::Services::of(world()), song, stageCharts);
  // In 64 bits: a downloaded chart may claim up to 2^31 notes, and times 150 would overflow.
  maxNoteBonus = static_cast<int>(std::int64_t{levelData.noteCount} * 150 / 400);
}

void MusicController::LoadMusic(std::shared_ptr<Song> song) {
  engine::logInfo("StartLoadMusic :: {}", time().realtimeSinceStartup);
  audioLoadFailed_ = false;
  if (!musicPlayer) musicPlayer = getComponent<MusicPlayer>();
  if (!musicPlayer) {
    engine::logError("No music player on '{}'", gameObject().name());
    OnSongAudioLoadError();
    return;
  }
  // Subscribing comes before loading because a ready clip can complete inside LoadSongAudio
  // itself. Dropping the old subscription first keeps a repeated load from being reported twice.
  Unsubscribe();
  subscribedPlayer_ = musicPlayer;
  musicPlayer->onLoadMusicCompleted.add([this] { OnSongAudioLoaded(); }, this);
  musicPlayer->onLoadMusicError.add([this] { OnSongAudioLoadError(); }, this);
  const LevelController* run = LevelController::ins.get();
  // A custom song's clip takes precedence over stage clips and audio files.
  if (run != nullptr && run->customAudioClip)
    musicPlayer->LoadSongAudio(std::move(song), run->customAudioClip);
  else
    musicPlayer->LoadSongAudio(std::move(song), gameController.mapData.get());
}

void MusicController::OnSongAudioLoaded() {
  canStartGame = true;
  canGenerateNextNote = true;
  songLength = musicPlayer ? musicPlayer->GetLength() : 0.0f;
  engine::logInfo("SongAudioLoadFinished");
  engine::logInfo("totalTime :: {}", songLength);
  // The gates and the length are set before this hook, so code it runs can rely on them; the beat
  // indices are cleared only after it returns.
  if (gameController.startGame) gameController.startGame(1);
  musicBeatIndex = 0;
  preStartBeatIndex = 0;
}

void MusicController::OnSongAudioLoadError() {
  engine::logError("SongAudioLoadError");
  // Instrumental and voices load separately and can both fail; each failure is logged, but the
  // session hears of one per load.
  if (audioLoadFailed_) return;
  audioLoadFailed_ = true;
  if (gameController.songAudioFailed) gameController.songAudioFailed();
}

// Works on the player that was subscribed to, since `musicPlayer` may have been replaced in the
// meantime.
void MusicController::Unsubscribe() {
  if (MusicPlayer* player = subscribedPlayer_.get()) {
    player->onLoadMusicCompleted.remove(this);
    player->onLoadMusicError.remove(this);
  }
  subscribedPlayer_.reset();
}

void MusicController::Dispose() {
  Unsubscribe();
  if (musicPlayer) musicPlayer->Dispose();
}

void MusicController::onDestroy() {
  Unsubscribe();
  BPMTick::onDestroy();
}

// Clears the release marks on notes and extra notes, so the chart can be played again without
// rereading it. The start gate stays closed until audio loads, a revival happens or
// SetCanStartGame opens it.
void MusicController::resetData() {
  currentSegmentIndex = 0;
  currentNoteIndex = 0;
  currentNoteBonus = 0;
  for (auto& segment : levelData.segments)
    for (auto& row : segment.notes)
      for (auto& group : row) {
        for (auto& note : group.notes) note.ResetScheduled();
        for (auto& note : group.extraNotes) note.ResetScheduled();
      }
  canStartGame = false;
  canGenerateNextNote = true;
  nextBonusNoteTime = 0.0f;
  engine::logInfo("Reset music controller");
}

const ChartRow* MusicController::getNextNotes(bool bonus, float time) {
  return bonus ? getNextNotesBonusTime(time) : GetNextChartRow(time);
}

// Hands out at most one row per call, judged by its first group's start time. With rows starting
// at 1.0 and 1.2, a call at 1.5 returns the first and the next call the second.
const ChartRow* MusicController::GetNextChartRow(float time) {
  auto& segments = levelData.segments;
  // Empty segments and rows without groups hold nothing to release; step over them.
  while (currentSegmentIndex >= 0 && static_cast<size_t>(currentSegmentIndex) < segments.size()) {
    auto& rows = segments[static_cast<size_t>(currentSegmentIndex)].notes;
    // Passing the last row moves to row 0 of the next segment. `rows` still refers to the old
    // segment afterwards, so this runs at most once per pass of the loop.
    const auto nextRow = [&] {
      if (static_cast<size_t>(++currentNoteIndex) >= rows.size()) {
        ++currentSegmentIndex;
        currentNoteIndex = 0;
      }
    };
    // An empty segment lands here, since index 0 is already past its end.
    if (currentNoteIndex < 0 || static_cast<size_t>(currentNoteIndex) >= rows.size()) {
      ++currentSegmentIndex;
      currentNoteIndex = 0;
      continue;
    }
    ChartRow& row = rows[static_cast<size_t>(currentNoteIndex)];
    if (row.empty()) {
      nextRow();
      continue;
    }
    ChartGroup& first = row.front();
    ChartNote* flag = first.notes.empty() ? nullptr : &first.notes.front();
    // The mark on the first note stands for the whole row; a marked row holds the cursor instead
    // of being skipped.
    if (flag != nullptr && flag->isScheduled) return nullptr;
    if (time < first.startTime) return nullptr;
    if (flag != nullptr) flag->isScheduled = true;
    // Only the indices move, so `row` still refers to the row being returned.
    nextRow();
    return &row;
  }
  return nullptr;
}

const ChartRow* MusicController::getNextNotesBonusTime(float time) {
  if (currentNoteBonus >= maxNoteBonus || time < nextBonusNoteTime) return nullptr;
  const float speed = gameController.boxSpeed ? gameController.boxSpeed() : 0.0f;
  // Speed is a divisor below; the negated test turns away zero, negative and NaN values alike.
  if (!(speed > 0.0f)) {
    engine::logWarning("No note speed for a bonus row");
    return nullptr;
  }
  ++currentNoteBonus;
  const float length = GameConfig::defaultBoxSize / speed;
  bonusRow_.resize(static_cast<size_t>(world().random().range(2, 5)));
  // The buffer is reused between bonus rows, so the loop overwrites what the previous one left in
  // these fields.
  for (ChartGroup& group : bonusRow_) {
    group.num = 0;
    group.noteId = 0;
    group.mustHitSection = false;
    group.speed = 1.0f;
    group.length = length;
    group.sizeY = GameConfig::defaultBoxSize;
    group.extraNotes.clear();
    group.notes.assign(1, ChartNote(-1, 1.0f, 0.0f, 240.0f, 0, 0.0f));
    group.startTime = time;
  }
  // The mark advances from its previous value, not from `time`, so late calls catch up one row at
  // a time.
  nextBonusNoteTime += length;
  return &bonusRow_;
}

// Rewinds, then replays the release walk in frame-sized steps, so the rows it passes count as
// handed out when play resumes. Each probe releases at most one row: `toTime` 1.0 with a step of
// 0.25 makes five probes. The result counts groups, not rows.
int MusicController::resetDataForRevival(float toTime) {
  resetData();
  // A paused frame has no duration; the walk would never reach its end.
  float step = time().deltaTime;
  if (!(step > 0.0f)) step = 1.0f / 60.0f;
  int count = 0;
  for (float probe = 0.0f; probe <= toTime; probe += step)
    if (const ChartRow* row = getNextNotes(false, probe)) count += static_cast<int>(row->size());
  canStartGame = true;
  return count;
}

void MusicController::update() {
  const double delay = NoteDelay();
  const float music = GetCurrentTimePlay();
  // Each clock has its own beat index, so switching from scene time to music time does not disturb
  // the count of either. Only the music beat waits for `canStartGame`.
  if (music < kMusicClockStart) {
    if (advanceBeat(time().timeSinceLevelLoad, delay, bpm, preStartBeatIndex)) RaiseBeat();
  } else if (canStartGame && advanceBeat(music, delay, bpm, musicBeatIndex)) {
    RaiseBeat();
  }
}

float MusicController::NoteDelay() { return GameConfig::musicDelay + GameConfig::noteDelay; }

void MusicController::RaiseBeat() {
  onBPMTick.raise(bpm);
  RaiseTick(bpm);
}

bool MusicController::CheckEndSong() {
  const float length = musicPlayer ? musicPlayer->GetLength() : 0.0f;
  // Without audio there is no end to reach; the load error has been reported instead.
  if (!(length > 0.0f)) return false;
  // A 60 s song at 0.02 s per frame ends at 60 - 0.04 - 0.1 = 59.86 s, and new notes stop after
  // 58.86 s.
  const float end = length - 2.0f * time().deltaTime - 0.1f;
  const float music = GetCurrentTimePlay();
  if (canGenerateNextNote && music > end - 1.0f) canGenerateNextNote = false;
  if (music >= end) {
    PauseMusic();
    return true;
  }
  return false;
}

int MusicController::GetGameStarByNotePass(int /*ignored*/) {
  if (!(songLength > 0.0f)) return 0;
  // Scaling before dividing keeps whole percentages exact at the band edges.
  const double progress = (static_cast<double>(GetCurrentTimePlay()) + 1.0) * 100.0 / songLength;
  if (progress > 99.0) return 3;
  if (progress > 60.0) return 2;
  if (progress > 30.0) return 1;
  return 0;
}

void MusicController::SetCanGenerateNextNote(bool value) { canGenerateNextNote = value; }
bool MusicController::CanGenerateNextNote() const { return canGenerateNextNote; }
void MusicController::SetCanStartGame(bool value) { canStartGame = value; }
bool MusicController::CanStartGame() const { return canStartGame; }
bool MusicController::IsOnlineSong() const { return false; }

void MusicController::PlayMusic() {
  if (musicPlayer) musicPlayer->Play();
}

void MusicController::PauseMusic() {
  if (musicPlayer) musicPlayer->Pause();
}

void MusicController::SetTimePlayMusic(float time) {
  if (musicPlayer) musicPlayer->ChangeTime(time);
}

// Without a player this stays 0, which keeps update on the scene's clock.
float MusicController::GetCurrentTimePlay() { return musicPlayer ? musicPlayer->GetTime() : 0.0f; }

}  // namespace game
