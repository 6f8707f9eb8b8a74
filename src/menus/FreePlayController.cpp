/*
 * Runs the free-play song list screen: its tabs, the way back, entry into a song and the popup for
 * newly unlocked songs. Tab changes go through selectListSong, which sets the headers and has
 * ListSongController fill the rows. Both song entries set isEnteringScene before their routine
 * starts, and the back button does nothing while it is set. Unlocked songs wait in unlockSongList
 * and are shown one at a time, with unlockSongID naming the one on display.
 */
#include "src/menus/FreePlayController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"
#include "engine/tween/TweenSystem.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/menus/ListSongController.h"
#include "src/menus/ServedSongReady.h"
#include "src/menus/SongListShared.h"
#include "src/menus/SongUI.h"
#include "src/ui/AlphaLoading.h"
#include "src/ui/tabs/TabHeader.h"

namespace game {

namespace {

void setHeader(const engine::Ref<TabHeader>& header, bool active) {
  if (TabHeader* h = header.get()) h->setActive(active);
}

}  // namespace

void FreePlayController::fields(engine::Fields& f) {
  f("unlockSongScreen", unlockSongScreen)("tabAllSongs", tabAllSongs)("tabNewsSongs", tabNewsSongs);
  f("tabFavoriteSongs", tabFavoriteSongs)("tabYoutubeSongs", tabYoutubeSongs)(
      "unlockSongUI", unlockSongUI)("listSongController", listSongController);
  f("headerTabDefault", headerTabDefault)("menuMusic", menuMusic);
}

void FreePlayController::start() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGMusic(menuMusic);
  selectListSong(headerTabDefault);
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading();
}

// Choosing the tab already selected does nothing. selectedTab starts at -1, so the call from start
// gets through and loads the default tab.
void FreePlayController::selectListSong(int tab) {
  if (tab == selectedTab) return;
  selectedTab = tab;
  ListSongController* list = listSongController.get();
  if (list == nullptr) return;
  switch (tab) {
    case ListSongController::ALL_SONGS:
      // The true lets the list scroll to the first locked song instead of staying at the top.
      list->loadListSong(tab, true);
      break;
    case ListSongController::FAVOURITE_SONGS:
      setHeader(tabAllSongs, false);
      setHeader(tabFavoriteSongs, true);
      setHeader(tabYoutubeSongs, false);
      list->loadListSong(tab, true);
      setHeader(tabNewsSongs, false);
      break;
    case ListSongController::YOUTUBE_SONGS:
      setHeader(tabAllSongs, false);
      setHeader(tabFavoriteSongs, false);
      setHeader(tabYoutubeSongs, true);
      setHeader(tabNewsSongs, false);
      list->loadListSong(tab, true);
      break;
    case ListSongController::NEWS_SONGS:
      setHeader(tabAllSongs, false);
      setHeader(tabFavoriteSongs, false);
      setHeader(tabYoutubeSongs, false);
      setHeader(tabNewsSongs, true);
      list->loadListSong(tab, true);
      break;
    default:
      break;
  }
}

void FreePlayController::OnBackButtonClick() {
  if (isEnteringScene) return;
  // Without the scene the overlay would never end; the list stays usable instead.
  if (!world().scenes().hasScene(kBackScene)) {
    engine::logError("Scene {} is not in the scene table; staying on the song list", kBackScene);
    return;
  }
  isEnteringScene = true;
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading();
  world().scenes().loadSceneAsync(kBackScene);
}

void FreePlayController::EnterSong(std::shared_ptr<Song> song) {
  // Set before the routine starts, so a back press during its waits can't load a second scene.
  isEnteringScene = true;
  startRoutine(EnterStartedGameRoutine(std::move(song)));
}

void FreePlayController::OnGameEntryFailed() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGMusic(menuMusic);
}

void FreePlayController::EnterServedSong(std::shared_ptr<Song> song) {
  isEnteringScene = true;
  startRoutine(EnterServedSongRoutine(std::move(song)));
}

engine::Routine FreePlayController::EnterServedSongRoutine(std::shared_ptr<Song> song) {
  // Shared with ReadyServedSong, which leaves its outcome and the reason for a failure here; the
  // shared pointer keeps it alive across the wait.
  auto ready = std::make_shared<ServedSongReady>();
  co_await ReadyServedSong(song, ready);
  if (!ready->ok) {
    ShowSongListToast(ready->why);
    // The entry has to be called off on this path, since EnterServedSong marked the screen as
    // entering before the outcome was known.
    CallOffEntry();
    co_return;
  }
  // The run is started before the play scene is entered, as EnterStartedGameRoutine expects a run
  // under way.
  if (LevelController* run = LevelController::ins.get()) run->StartServedSong(song);
  co_await EnterStartedGameRoutine(std::move(song));
}

void FreePlayController::showPopup(const std::shared_ptr<Song>& song) {
  if (SongUI* card = unlockSongUI.get()) card->updateInfo(song);
  engine::GameObject* popup = unlockSongScreen.get();
  if (popup == nullptr) return;
  popup->setActive(true);
  // The popup grows from nothing to full size in half a second. The zero scale is set on each
  // showing, because the last one left it at 1.
  popup->transform().localScale = engine::Vector3{0, 0, 0};
  world().system<engine::TweenSystem>().scale(popup->transform(), 1.0f, kPopupTime);
}

// With the queue at a, b and no current id, the first call shows a and leaves b; closing the popup
// shows b, and closing it again finds the queue empty. While an id is set, that song is shown and
// the queue is left alone.
void FreePlayController::checkAndShowUnlockSong() {
  engine::logInfo("unlockSongID :: {}", unlockSongID);
  if (!unlockSongID.empty()) {
    ListSongController* list = listSongController.get();
    if (auto song = list != nullptr ? list->getSongByID(unlockSongID) : nullptr) showPopup(song);
    return;
  }
  if (unlockSongList.empty()) return;
  if (auto song = GameStatic::getSongByID(unlockSongList.front())) {
    unlockSongID = song->id;
    showPopup(song);
  }
  // The entry is removed even when no song has that id, so an unknown id can't block those behind
  // it.
  unlockSongList.erase(unlockSongList.begin());
}

void FreePlayController::hideUnlockSongScreen() {
  if (engine::GameObject* popup = unlockSongScreen.get()) popup->setActive(false);
  // The id must be cleared first, or the check below would show the same song again.
  unlockSongID.clear();
  checkAndShowUnlockSong();
}

}  // namespace game
