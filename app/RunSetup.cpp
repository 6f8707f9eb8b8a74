/*
 * Prepares the current run, a LevelController reached through its static ins, from the mode,
 * difficulty, song and event options. wantsRun decides whether one is needed; startRun reuses the
 * existing controller or builds one from a small scene document, picks the mode, then starts the
 * game on a song. An event that cannot be loaded is logged and replaced by a story run, an unknown
 * song by the first in the list.
 */
#include "app/RunSetup.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/SceneLoader.h"
#include "src/data/LevelController.h"
#include "src/data/SongData.h"
#include "src/data/SongIdCheck.h"

namespace app {

namespace {

constexpr const char* kDefaultEvent = "LeHoiTrang";

// Any other name, the empty default included, means normal.
game::DifficultMode difficultyOf(const std::string& name) {
  if (name == "easy") return game::DifficultMode::easy;
  if (name == "hard") return game::DifficultMode::hard;
  return game::DifficultMode::normal;
}

// The current run as a scene would bring it: its catalogue is set before it wakes.
game::LevelController* makeRun(engine::World& world) {
  // Built through the scene loader, so the run is described just as in a scene document. The
  // result is read back from ins, and startRun checks it for null.
  const engine::Json document = {
      {"name", "LevelController"},
      {"components", {{{"type", "LevelController"}, {"songData", "res:SongData"}}}}};
  engine::SceneLoader(world).build(document, "command line");
  return game::LevelController::ins.get();
}

bool enterEvent(engine::World& world, game::LevelController& run, const std::string& event) {
  const std::string id = event.empty() ? kDefaultEvent : event;
  engine::Resources* resources = engine::Services::of(world).resources.get();
  // The id becomes part of a resource path below, so it is checked first.
  if (!game::isSafeSongId(id) || resources == nullptr) {
    engine::logError("Event '{}' cannot be loaded", id);
    return false;
  }
  run.eventSongData = resources->load<game::SongData>("events/" + id);
  if (!run.eventSongData || !run.eventSongData->eventData) {
    engine::logError("Event catalogue events/{} is missing or has no event data", id);
    return false;
  }
  run.EnterEventMode();
  return true;
}

}  // namespace

// One run option is enough: "--difficulty hard" prepares a run even when the scene is "Loading".
bool wantsRun(const Options& options, const std::string& scene) {
  return scene == "Game" || !options.mode.empty() || !options.difficulty.empty() ||
         !options.song.empty() || !options.event.empty();
}

void startRun(engine::World& world, const Options& options) {
  game::LevelController* run = game::LevelController::ins.get();
  if (run == nullptr) run = makeRun(world);
  if (run == nullptr) {
    engine::logError("The current run could not be made; the play scene has no song");
    return;
  }
  run->gameDifficultMode = difficultyOf(options.difficulty);

  game::GameMode mode = game::GameMode::StoryMode;
  if (options.mode == "free") mode = game::GameMode::FreePlay;
  if (options.mode == "event") {
    if (enterEvent(world, *run, options.event))
      mode = game::GameMode::EventMode;
    else
      engine::logWarning("Starting a story run instead of the event");
  }
  // front() below needs at least one entry.
  if (run->listSong.empty()) {
    engine::logError("The song list is empty; the play scene has no song");
    return;
  }

  int songIndex = -1;
  if (!options.song.empty()) {
    songIndex = run->indexOfSong(options.song);
    if (songIndex < 0)
      engine::logError("Song '{}' is not in the song list; playing the first song", options.song);
  }
  // A story or event run starts with the first song of the song's week.
  if (songIndex >= 0 && mode != game::GameMode::FreePlay)
    run->currentWeek = run->listSong[static_cast<size_t>(songIndex)]->week;
  // For a story run with the song found at index 2, currentWeek is set first, StartGame gets that
  // song's id, and currentSongId becomes 2 afterwards. With index -1 the first entry's id is used
  // and whatever StartGame selects stands.
  const std::string levelId = songIndex >= 0 ? options.song : run->listSong.front()->id;
  run->StartGame(mode, levelId, false);
  // ...and then plays the song that was asked for.
  if (songIndex >= 0) run->currentSongId = songIndex;

  const auto song = run->GetCurrentSong();
  engine::logInfo("Run: mode {}, difficulty {}, song {}", static_cast<int>(run->gameMode),
                  static_cast<int>(run->gameDifficultMode), song ? song->id : "none");
}

}  // namespace app
