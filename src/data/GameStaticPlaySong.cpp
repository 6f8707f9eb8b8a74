/*
 * Prepares a song before it is played: a routine puts up the loading overlay, checks chart and
 * audio, tries the packaged audio once, and then polls until both are ready or the time runs out.
 * The callback runs only on success, and the overlay is taken down on either outcome. Opening the
 * store page sits here as well and shares nothing with the routine.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/runtime/Services.h"
#include "src/data/DataHooks.h"
#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"
#include "src/data/SongIdCheck.h"

namespace game {

namespace {

// Must agree with the 500 ms used to work out maxPolls; changing one alone would shift the real
// time-out.
constexpr float kPollSeconds = 0.5f;

// The song audio packaged with the application: "MusicData/<file>.mp3" in its assets folder.
// Answers like a file request: done, then found or an error text.
class PackagedAudioRequest : public engine::AsyncOperation {
 public:
  // All the work is done in the constructor, so the request is already complete when it is first
  // awaited. An empty error_ is what marks success, so each failure branch has to set a text.
  PackagedAudioRequest(const engine::Files& files, const std::string& fileName) {
    if (!isSafeSongId(fileName)) {
      error_ = "the song's file name is not a safe file name";
    } else if (auto path = files.assetPath("MusicData/" + fileName + ".mp3");
               !path || !engine::Files::exists(*path)) {
      error_ = "MusicData/" + fileName + ".mp3 not found in the application's assets";
    }
    // Reached on failure too; otherwise whoever awaits the request would not be resumed.
    finish();
  }
  bool found() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  std::string error_;
};

const char* boolText(bool value) { return value ? "True" : "False"; }

// Both the hooks object and each hook may be absent, in which case songs are prepared with no
// overlay.
void overlay(bool start) {
  const DataHooks* hooks = DataHooks::get();
  if (hooks == nullptr) return;
  const auto& hook = start ? hooks->startLoadingOverlay : hooks->endLoadingOverlay;
  if (hook) hook();
}

}  // namespace

void GameStatic::PlaySong(std::shared_ptr<Song> song, std::function<void()> callback) {
  // Has to come before the routine starts, since its first lines already dereference the song. The
  // callback is not run in this case.
  if (!song) {
    engine::logError("PlaySong without a song; nothing to prepare");
    return;
  }
  startRoutine(PlaySongRoutine(std::move(song), std::move(callback)));
}

engine::Routine GameStatic::PlaySongRoutine(std::shared_ptr<Song> song,
                                            std::function<void()> callback) {
  // Capturing by reference holds across the waits because song is a parameter kept in the
  // coroutine's frame. A song that has no chart counts as ready.
  const auto chartReady = [&song] { return !song->hasSongData || hasSongData(song->id); };
  // An online song needs no local file and so passes at once.
  const auto audioOnDevice = [&song] { return song->IsOnline || HasSongAudioFile(*song); };
  bool isSongDataReady = chartReady();
  bool isSongAudioReady = audioOnDevice();
  engine::logInfo("isSongDataReady :: {} -- isSongAudioReady :: {}", boolText(isSongDataReady),
                  boolText(isSongAudioReady));
  overlay(true);

  if (!isSongAudioReady) {
    auto request = std::make_shared<PackagedAudioRequest>(engine::Services::of(world()).files,
                                                          song->GetFileName());
    co_await request;
    if (request->found())
      isSongAudioReady = true;
    else
      engine::logWarning("www :: error :: {}", request->error());
  }

  // A chart or audio that never turns up must not leave the overlay up for good: after the
  // loading time-out the wait ends without the callback.
  const int maxPolls = std::max(1, GameConfig::loadingTimeoutMs / 500);
  for (int poll = 0;; ++poll) {
    // Tested before the time-out, so a download that finishes during the last wait still starts
    // the song.
    if (isSongDataReady && isSongAudioReady) {
      // The overlay goes first, so whatever the callback shows is not covered by it.
      overlay(false);
      if (callback) callback();
      co_return;
    }
    if (poll >= maxPolls) {
      engine::logError("Song '{}' is not ready after {} s (chart {}, audio {}); not starting it",
                       song->id, GameConfig::loadingTimeoutMs / 1000, boolText(isSongDataReady),
                       boolText(isSongAudioReady));
      overlay(false);
      co_return;
    }
    co_await engine::WaitForSeconds{kPollSeconds};
    // A download may have finished meanwhile.
    isSongDataReady = isSongDataReady || chartReady();
    // The || keeps a success once reached. Packaged audio depends on this, because audioOnDevice
    // looks in the data folder and would report it as missing.
    isSongAudioReady = isSongAudioReady || audioOnDevice();
  }
}

void GameStatic::openStore() {
  engine::Services* services = engine::Services::current();
  if (services == nullptr || !services->links) {
    engine::logWarning("No link opener; the store page is not opened");
    return;
  }
  services->links->openUrl(GameConfig::storeUrl);
}

}  // namespace game
