/*
 * Holds the state of the current run: the mode, the ordered song list, the song being played and
 * the scores. One instance survives scene changes and rebuilds listSong from the normal or the
 * event catalogue whenever the mode or the remote configuration calls for it. StartGame or
 * StartServedSong picks a song, AddScore records its result, and NextSong moves on and stores
 * newly reached weeks. currentSongId is an index into listSong, so it has meaning only for the
 * list it was found in, while a served song bypasses the list entirely.
 */
#include "src/data/LevelController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/data/DataHooks.h"
#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"
#include "src/data/PlatformServices.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"

namespace game {

void LevelController::awake() {
  if (ins && ins.get() != this) {
    // A later copy (an event scene's) only hands its event catalogue over.
    if (eventSongData) ins->eventSongData = eventSongData;
    world().destroy(&gameObject());
    return;
  }
  // Only the surviving instance sets this, so destroying a later copy does not touch the shared
  // reference or the event subscription.
  isPrimary_ = true;
  world().dontDestroyOnLoad(&gameObject());
  ins = this;
  if (auto* services = PlatformServices::get(); services && services->analytics())
    services->analytics()->initialize();
  // Builds a list at once so the game has songs before the remote configuration arrives; the
  // handler below rebuilds it when it does.
  UpdateListSong();
  if (auto* hooks = DataHooks::get(); hooks && hooks->remoteConfigLoad) {
    if (engine::Event<>* loaded = hooks->remoteConfigLoad()) {
      // The handler may fire much later, so it goes through a reference it can test. Passing this
      // as the second argument gives onDestroy the key it removes the handler by.
      engine::Ref<LevelController> self(this);
      loaded->add(
          [self] {
            if (self) self->UpdateListSong();
          },
          this);
    }
  }
  registerCommands();
}

void LevelController::onDestroy() {
  if (!isPrimary_) return;
  if (auto* hooks = DataHooks::get(); hooks && hooks->remoteConfigLoad)
    if (engine::Event<>* loaded = hooks->remoteConfigLoad()) loaded->remove(this);
  if (ins.get() == this) ins = nullptr;
}

void LevelController::fields(engine::Fields& f) {
  f("songData", songData)("eventSongData", eventSongData);
  f("gameMode", gameMode)("gameDifficultMode", gameDifficultMode);
}

void LevelController::UpdateListSong() {
  if (gameMode == GameMode::EventMode) {
    if (!eventSongData) {
      engine::logError("Event catalogue is missing; the event has no songs");
      listSong.clear();
      return;
    }
    // Event songs are taken in catalogue order with the weeks they already carry; the sorting and
    // renumbering below do not apply to them.
    listSong = eventSongData->listSong;
    return;
  }
  listSong.clear();
  if (!songData) {
    engine::logError("Song catalogue is missing; the song list is empty");
    return;
  }
  const auto& catalogue = songData->listSong;
  std::vector<int> usedWeeks;
  // Each digit names a week counted from 1, in the order the weeks should appear: 312 puts
  // authored week 2 first, then 0, then 1. A digit should appear once, as a repeat would append
  // that week's songs again. Single digits reach authored week 8 at most; songs of other weeks
  // follow in catalogue order.
  for (char c : std::to_string(GameConfig::weekSortOrder)) {
    // Skips a minus sign, which to_string writes for a negative number.
    if (c < '0' || c > '9') continue;
    const int week = c - '0' - 1;
    for (const auto& song : catalogue)
      if (song->authoredWeek == week) listSong.push_back(song);
    usedWeeks.push_back(week);
  }
  for (const auto& song : catalogue)
    if (std::find(usedWeeks.begin(), usedWeeks.end(), song->authoredWeek) == usedWeeks.end())
      listSong.push_back(song);

  // Renumber from the authored weeks, so every rebuild with the same order gives the same list.
  if (listSong.empty()) return;
  int previous = listSong.front()->authoredWeek;
  int counter = 0;
  for (const auto& song : listSong) {
    // The number goes up at each change of authored week, so authored weeks 2, 2, 0, 1 become 0,
    // 0, 1, 2.
    if (song->authoredWeek != previous) ++counter;
    previous = song->authoredWeek;
    // The songs are shared with the catalogue, so this changes them there too. authoredWeek stays
    // untouched, which is what makes the next rebuild repeatable.
    song->week = counter;
  }
}

int LevelController::indexOfSong(const std::string& id) const {
  for (size_t i = 0; i < listSong.size(); ++i)
    if (listSong[i]->id == id) return static_cast<int>(i);
  return -1;
}

// In story and event mode the run begins at the first song of currentWeek, so currentWeek must be
// set beforehand; levelId is used there only if that week is empty. In free play levelId decides,
// and currentWeek follows the song found.
void LevelController::StartGame(GameMode mode, const std::string& levelId, bool tryWeek) {
  // Must be cleared, because GetCurrentSong prefers a served song over the list.
  servedSong = nullptr;
  isTryWeek = tryWeek;
  gameMode = mode;
  std::string id = levelId;
  if (mode == GameMode::StoryMode || mode == GameMode::EventMode) {
    auto weekSongs = GetWeekSong(currentWeek);
    if (weekSongs.empty())
      engine::logError("Week {} has no songs", currentWeek);
    else
      id = weekSongs.front()->id;
    isSwapCharacter = false;
  }
  int found = -1;
  for (size_t i = 0; i < listSong.size() && found < 0; ++i) {
    const auto& song = listSong[i];
    // An event run must also match the week, so an id listed in several weeks resolves to the
    // chosen one.
    const bool sameWeek = mode != GameMode::EventMode || song->week == currentWeek;
    if (song->id == id && sameWeek) found = static_cast<int>(i);
  }
  if (found < 0) {
    engine::logError("Can not find level id {}", id);
    // Falls back to the first song. If the list is empty, the range check in GetCurrentSong turns
    // this index into null.
    found = 0;
  }
  currentSongId = found;
  if (mode == GameMode::FreePlay)
    if (auto song = GetCurrentSong()) currentWeek = song->week;
  ResetScores();
}

void LevelController::StartServedSong(std::shared_ptr<Song> song) {
  isTryWeek = false;
  gameMode = GameMode::FreePlay;
  servedSong = std::move(song);
  // A served song has no place in listSong, so no index may appear to point at one.
  currentSongId = -1;
  ResetScores();
}

void LevelController::ResetScores() {
  currentScore = 0;
  weekScore = 0;
  scoreWeek = -1;
}

std::shared_ptr<Song> LevelController::GetCurrentSong() const {
  if (servedSong) return servedSong;
  if (currentSongId < 0 || currentSongId >= static_cast<int>(listSong.size())) return nullptr;
  return listSong[static_cast<size_t>(currentSongId)];
}

std::vector<std::shared_ptr<Song>> LevelController::GetWeekSong(int week) const {
  std::vector<std::shared_ptr<Song>> songs;
  for (const auto& song : listSong)
    if (song->week == week) songs.push_back(song);
  return songs;
}

// Only picks a song: currentSongId and the scores stay as they are, so starting it is up to the
// caller.
std::shared_ptr<Song> LevelController::SetRandomSong() const {
  if (listSong.empty()) return nullptr;
  const int pick = world().random().range(0, static_cast<int>(listSong.size()));
  return listSong[static_cast<size_t>(pick)];
}

// Gives a week index, not a count, read from the last song because the numbers rise along a
// rebuilt normal list. With weeks 0 to 4 the result is 4, unless the configured maximum is lower.
int LevelController::GetMaxWeekLocal() const {
  if (listSong.empty()) return 0;
  return std::min(listSong.back()->week, GameConfig::maxWeekInGame);
}

int LevelController::GetMaxWeek() const {
  const DataHooks* hooks = DataHooks::get();
  const int banners = hooks && hooks->weekBannerCount ? hooks->weekBannerCount() : 0;
  return GetMaxWeekLocal() + banners;
}

// With a local maximum of 5, week 7 gives index 2; weeks below the maximum give a negative number.
int LevelController::GetWeekBannerIndex() const { return currentWeek - GetMaxWeekLocal(); }

std::vector<std::string> LevelController::GetListWeekName() const {
  std::vector<std::string> names;
  for (int week = 0; week < GetMaxWeekLocal(); ++week) {
    auto songs = GetWeekSong(week);
    // A week is named after the singer of its first song. A week with no songs adds no entry, so
    // later names move up.
    if (!songs.empty()) names.push_back(songs.front()->singer);
  }
  return names;
}

void LevelController::EnterEventMode() {
  if (!eventSongData || !eventSongData->eventData) {
    engine::logError("No event catalogue to play; staying in {} mode", static_cast<int>(gameMode));
    return;
  }
  // The mode has to change before the rebuild, since UpdateListSong chooses the catalogue by it.
  // eventId likewise has to be set before it is used in the unlock key.
  gameMode = GameMode::EventMode;
  UpdateListSong();
  eventId = eventSongData->eventData->eventId;
  currentWeek = Prefs::getInt(PrefKeys::weekUnlock(eventId), 0);
}

void LevelController::QuitEventMode() {
  gameMode = GameMode::StoryMode;
  // With the prefix gone, later scores go to the normal keys again and no longer to the event's.
  eventId.clear();
  UpdateListSong();
  currentWeek = 0;
}

void LevelController::AddScore(int score) {
  auto song = GetCurrentSong();
  if (!song) {
    engine::logError("AddScore without a current song (index {})", currentSongId);
    return;
  }
  // A custom song is the player's own clip on a catalogue song's stage: its points are
  // shown on its result screen and go into no run sum, high score or unlock.
  if (customSongData) return;
  currentScore += score;
  // The week sum restarts when the song's week changes. Scores of 100 and 200 in week 0 and then
  // 50 in week 1 leave weekScore at 50 and currentScore at 350.
  if (song->week == scoreWeek) {
    weekScore += score;
  } else {
    scoreWeek = song->week;
    weekScore = score;
  }
  // eventId goes in front of each key, so an event's records stay apart from those of the normal
  // game. saveHighScore ignores anything that is not an improvement, so the running sums can be
  // passed after every song.
  GameStatic::saveHighScore(eventId + song->id, score);
  GameStatic::saveHighScore(eventId + "mode-story", currentScore);
  GameStatic::saveHighScore(eventId + "week-" + std::to_string(scoreWeek), weekScore);
}

// Null means the run ends here: after a custom song, at the end of the list or of a bound week, or
// when the next song cannot be played from this device. The index may already have moved on by
// then.
std::shared_ptr<Song> LevelController::NextSong() {
  if (customSongData) {
    ResetCustomSong();
    return nullptr;
  }
  if (gameMode == GameMode::FreePlay) return NextFreePlaySong();
  std::shared_ptr<Song> next;
  if (currentSongId < static_cast<int>(listSong.size()) - 1) {
    ++currentSongId;
    next = listSong[static_cast<size_t>(currentSongId)];
  }
  const int unlocked = Prefs::getInt(PrefKeys::weekUnlock(eventId), 0);
  // With week 2 unlocked, a next song in week 3 stores 3, while one in week 2 stores nothing.
  // Running out of songs also counts as finishing the week. This is done before the returns below,
  // so the progress is kept even when the run stops.
  const bool passesUnlocked = !next || next->week > unlocked;
  if (!isTryWeek && passesUnlocked) {
    if (gameMode == GameMode::StoryMode)
      Prefs::setInt(PrefKeys::currentWeekUnlock, unlocked + 1);
    else if (gameMode == GameMode::EventMode)
      Prefs::setInt(PrefKeys::weekUnlock(eventId), unlocked + 1);
  }
  if (!next) return nullptr;
  // Event runs and tried weeks stop at the end of their week; a normal story run carries on into
  // the next one.
  const bool weekBound =
      gameMode == GameMode::EventMode || (gameMode == GameMode::StoryMode && isTryWeek);
  if (weekBound && next->week > currentWeek) return nullptr;
  return CanPlayWithoutDownload(*next) ? next : nullptr;
}

// The week limit is checked first and holds even for songs in the build. Any other song needs its
// own week's pack to be the one currently loaded.
bool LevelController::CanPlayWithoutDownload(const Song& song) const {
  if (song.week > GameConfig::maxWeekInGame) return false;
  if (song.isIncludeInBuild) return true;
  const DataHooks* hooks = DataHooks::get();
  const std::string loaded = hooks && hooks->loadedPackWeekId ? hooks->loadedPackWeekId() : "";
  return song.weekId == loaded;
}

std::shared_ptr<Song> LevelController::NextFreePlaySong() {
  // Every free-play song is scored on its own, so the next one starts from nothing.
  ResetScores();
  if (servedSong) return nullptr;
  for (int i = currentSongId + 1; i < static_cast<int>(listSong.size()); ++i) {
    const std::shared_ptr<Song>& song = listSong[static_cast<size_t>(i)];
    // Only what the song list lets the player start: unlocked and playable from here.
    if (!song || !GameStatic::isSongUnlocked(*song) || !CanPlayWithoutDownload(*song)) continue;
    // The index moves only when a song qualifies, so a search that finds nothing leaves the
    // current song in place.
    currentSongId = i;
    return song;
  }
  return nullptr;
}

std::shared_ptr<Song> LevelController::PreviousSong() {
  if (servedSong || currentSongId <= 0) return nullptr;
  --currentSongId;
  return GetCurrentSong();
}

// Outside free play a replay restarts the whole week from its first song, which is why the scores
// are cleared too. In free play the same song comes back.
std::shared_ptr<Song> LevelController::ReplaySong() {
  ResetScores();
  auto current = GetCurrentSong();
  if (gameMode == GameMode::FreePlay || !current) return current;
  auto weekSongs = GetWeekSong(current->week);
  const int index = indexOfSong(weekSongs.front()->id);
  if (index >= 0) currentSongId = index;
  return GetCurrentSong();
}

bool LevelController::CanUnlockSong() const {
  return !isTryWeek && gameMode == GameMode::StoryMode;
}

float LevelController::GetBoostHealthRate() const {
  return isBoostHealth ? GameConfig::boostHealthRate : 1.0f;
}

// The two rates multiply when both boosts are on: with 0.8 and 1.5 the result is 1.2. A boost that
// is off contributes 1.
float LevelController::GetBoostSpeedRate() const {
  return (isBoostSpeedDown ? GameConfig::boostSpeedDownRate : 1.0f) *
         (isBoostSpeedUp ? GameConfig::boostSpeedUpRate : 1.0f);
}

void LevelController::ResetBoostEffect() {
  isBoostHealth = false;
  isBoostSpeedDown = false;
  isBoostSpeedUp = false;
}

// customSongData is what AddScore and NextSong test for a custom song, so dropping it returns the
// run to normal scoring. The clip goes with it, so the two do not get out of step.
void LevelController::ResetCustomSong() {
  if (!customSongData) return;
  customSongData.reset();
  customAudioClip.reset();
}

}  // namespace game
