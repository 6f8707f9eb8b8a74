/*
 * Fills a song row, switches it between locked and playable, and carries its button presses
 * through to starting a run. A locked row counts rewarded videos per song id in GameStatic until
 * the target is met, and each live reward also tries to start the song. Rows can be reused for
 * another song while a video is running, so the reward path carries its own id, song and target
 * and redraws the row only if it still shows that id. Starting needs a free-play screen, which
 * takes over the entry from the row.
 */
#include "src/menus/SongUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/data/Song.h"
#include "src/menus/FreePlayController.h"
#include "src/menus/HighScore.h"
#include "src/menus/ListSongController.h"
#include "src/menus/SongDiscAvatar.h"
#include "src/menus/SongListShared.h"
#include "src/menus/SwapCharacterSelect.h"
#include "src/online/AdsManager.h"
#include "src/ui/AlphaLoading.h"
#include "src/ui/tabs/SelectMode.h"
#include "src/ui/tabs/TabHeader.h"

namespace game {

namespace {

void show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

// Copies the characters into the label, so the view need not outlive the call.
void setText(engine::Text* label, std::string_view text) {
  if (label != nullptr) label->text.assign(text);
}

}  // namespace

void SongUI::fields(engine::Fields& f) {
  f("indexTxt", indexTxt)("songNameTxt", songNameTxt)("singerTxt", singerTxt)(
      "numVoteTxt", numVoteTxt)("rankText", rankText)("Stars", Stars)("favoriteStar", favoriteStar);
  f("guildText", guildText)("playButton", playButton)("unlockButton", unlockButton)(
      "iconLock", iconLock)("gSelectMode", gSelectMode)("numAdsRemainText", numAdsRemainText);
  f("mainBackground", mainBackground)("tabHeader", tabHeader)("backgroundColor", backgroundColor)(
      "avatar", avatar);
  f("selectMode", selectMode)("swapCharacterSelect", swapCharacterSelect);
}

// Reads the stars again on every enable, since the score may have changed while the row was off.
// An empty id means the row has not been filled yet.
void SongUI::onEnable() {
  if (!songID.empty()) showStars(GameStatic::getHighScoreStar(songID));
}

void SongUI::showStars(int stars) {
  // With stars = 2 and three objects, indices 0 and 1 are shown and 2 is hidden. The cast keeps
  // the comparison signed, so a negative count hides them all.
  for (size_t k = 0; k < Stars.size(); ++k) show(Stars[k].get(), static_cast<int>(k) < stars);
}

// A null song is allowed and gives an empty id and empty labels. The target in adsNeeded is stored
// for a later unlock press, while adsRemaining is only displayed.
void SongUI::SetInfo(const std::string& number, std::shared_ptr<Song> info, int stars,
                     int adsRemaining, bool favourite, bool unlocked, int adsNeeded) {
  song = std::move(info);
  songID = song ? song->id : std::string();
  setText(indexTxt.get(), number);
  setText(songNameTxt.get(), song ? std::string_view(song->songName) : std::string_view());
  setText(singerTxt.get(), song ? std::string_view(song->singer) : std::string_view());
  showStars(stars);
  if (TabHeader* mark = favoriteStar.get()) mark->setActive(favourite);
  SetLockState(unlocked, adsRemaining);
  totalNumAdsToUnlock = adsNeeded;
  if (engine::Transform* child = transform().find("Highscore"))
    if (auto* score = child->gameObject().getComponent<HighScore>()) score->RefreshInfo(songID);
  // Init also puts the side switch back to side 1, so a choice made for the previous song does not
  // carry over to this one.
  if (SwapCharacterSelect* swap = swapCharacterSelect.get()) swap->Init(song);
}

// Fills the row from loose values and leaves the song pointer, the high score child and the side
// switch alone. PlaySong works from that pointer, so the song has to be supplied through
// updateInfo or the other overload before a run can start.
void SongUI::SetInfo(const std::string& number, const std::string& songName,
                     const std::string& singer, int stars, const std::string& songId,
                     int adsRemaining, bool favourite, bool unlocked, int adsNeeded) {
  songID = songId;
  setText(indexTxt.get(), number);
  setText(songNameTxt.get(), songName);
  setText(singerTxt.get(), singer);
  showStars(stars);
  if (TabHeader* mark = favoriteStar.get()) mark->setActive(favourite);
  SetLockState(unlocked, adsRemaining);
  totalNumAdsToUnlock = adsNeeded;
}

// Swaps in a song and its disc picture without touching stars, favourite mark or lock state. A
// null song clears the pointer but keeps the id and the texts.
void SongUI::updateInfo(std::shared_ptr<Song> info) {
  song = std::move(info);
  if (!song) return;
  songID = song->id;
  setText(songNameTxt.get(), song->songName);
  setText(singerTxt.get(), song->singer);
  if (engine::Image* picture = avatar.get())
    if (SongDiscAvatar::ins) picture->sprite = SongDiscAvatar::ins->getAvatar(songID);
}

void SongUI::SetLockState(bool unlocked, int adsRemaining) {
  if (unlocked) {
    show(playButton.get(), true);
    show(unlockButton.get(), false);
    show(iconLock.get(), false);
  } else {
    // The target can fall below the videos already watched; the next video then unlocks, so
    // the row never asks for zero or fewer.
    setText(numAdsRemainText.get(), "x" + std::to_string(std::max(adsRemaining, 1)));
    show(playButton.get(), false);
    show(unlockButton.get(), true);
    show(iconLock.get(), true);
  }
  // Index 1 is the unlocked colour and 0 the locked one. The size check keeps the current colour
  // when the list is too short, for example a single entry on an unlocked row.
  const size_t colour = unlocked ? 1 : 0;
  if (engine::Image* background = mainBackground.get();
      background && colour < backgroundColor.size())
    background->color = backgroundColor[colour];
  if (engine::Image* header = tabHeader.get()) header->gameObject().setActive(unlocked);
  if (engine::GameObject* guild = guildText.get())
    if (auto* label = guild->getComponentInChildren<engine::Text>()) label->text = kDifficultText;
  show(gSelectMode.get(), true);
}

void SongUI::Play() { PlaySong(); }

void SongUI::PlaySong() { PlaySongOf(song, songID); }

// Takes the song and id as arguments instead of reading the row, because a reward may arrive after
// the row has changed. The refusals come before the run, music or overlay is touched, so a refused
// press leaves all three as they were.
void SongUI::PlaySongOf(std::shared_ptr<Song> rowSong, const std::string& id) {
  if (!rowSong) {
    engine::logError("Song :: {} undefined!!!", id);
    return;
  }
  // The screen runs the entry: this row may be reused or disabled while it waits.
  FreePlayController* screen = world().findObjectOfType<FreePlayController>();
  if (screen == nullptr) {
    engine::logError("Song :: {} has no free-play screen to start from", id);
    return;
  }
  // An entry is already under way, so a second press must not start another run.
  if (screen->isEnteringScene) return;
  // A served song is not in the run's catalogue: starting the run would play another song.
  if (rowSong->IsOnline && ListSongController::GetSongIndex(id) < 0) {
    engine::logWarning("Online song {} is listed but cannot be played yet", id);
    ShowSongListToast(kOnlineNotPlayableToast);
    return;
  }
  if (LevelController* run = LevelController::ins.get()) {
    if (SelectMode* mode = selectMode.get()) run->gameDifficultMode = mode->currentDifficultMode;
    // The side choice counts only if the switch still belongs to this song; otherwise the run uses
    // the normal side. Both settings are written before StartGame.
    run->isSwapCharacter = swapCharacterSelect && swapCharacterSelect->swapSong == rowSong &&
                           swapCharacterSelect->isSwapCharacter;
    run->StartGame(GameMode::FreePlay, id, false);
  }
  if (AudioManager2* audio = AudioManager2::Instance()) {
    audio->StopBGM();
    audio->PlaySFX("confirmMenu", "", -1);
  }
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading();
  screen->EnterSong(rowSong);
  SendSongListEvent("FreePlay:PlaySong:" + id);
}

// The count is stored before the decision, so progress is kept for the next press. With a target
// of 3 and 1 video stored, this call stores 2 and leaves 1 to go; the next stores 3, leaves 0 and
// unlocks. A target of 0 unlocks on the first video.
bool SongUI::countVideo(const std::string& id, int target) {
  const int watched = GameStatic::getNumberAdsOfSong(id) + 1;
  GameStatic::setNumberAdsOfSong(id, watched);
  const int remaining = target - watched;
  // The count and unlock belong to the id passed in, and only the redraw depends on what the row
  // shows now.
  const bool showing = songID == id;
  if (remaining > 0) {
    if (showing) SetLockState(false, remaining);
    return false;
  }
  GameStatic::setSongStatus(id, 1);
  GameStatic::setLastSongsUnlock(id);
  GameStatic::countTotalNumberSongUnlock();
  if (showing) SetLockState(true, 0);
  return true;
}

void SongUI::viewAdsToUnlock() {
  // Test mode counts a video without showing one. An unfinished count plays the song, while a
  // completed one reloads the current tab instead.
  if (GameConfig::isTestMode) {
    if (!countVideo(songID, totalNumAdsToUnlock)) {
      PlaySong();
    } else if (GameStatic::ins && GameStatic::ins->listSongController) {
      ListSongController& list = *GameStatic::ins->listSongController;
      list.loadListSong(list.currentTab, true);
    }
    return;
  }
  if (!AdsManager::ins) {
    ShowSongListToast(kNoAdsToast);
    return;
  }
  // What this press was for, kept apart from the row that may be reused meanwhile.
  const std::string id = songID;
  std::shared_ptr<Song> asked = song;
  const int target = totalNumAdsToUnlock;
  // Tested when the video ends, so the reward is dropped if the row is gone by then. The second
  // callback uses nothing from the row and needs no such check.
  engine::Ref<SongUI> self = this;
  AdsManager::ins->ShowRewardedAd(
      [self, id, asked, target] {
        if (self) self->OnUnlockAdRewarded(id, asked, target);
      },
      [] {
        engine::logInfo("No ads avaiable now");
        ShowSongListToast(kNoAdsToast);
      },
      {}, false);
}

// The toast appears only for the video that completes the unlock, but the song is started after
// every reward, even while it stays locked.
void SongUI::OnUnlockAdRewarded(const std::string& id, std::shared_ptr<Song> rowSong, int target) {
  if (countVideo(id, target)) ShowSongListToast("Unlock song success!");
  PlaySongOf(std::move(rowSong), id);
  SendSongListEvent("FreePlay:WatchAds:" + id);
}

void SongUI::toggleLikeSong() {
  // Read before the write, because the mark, the stored value and the toast all follow from the
  // old state.
  const bool was = GameStatic::isFavoriteSong(songID);
  if (TabHeader* mark = favoriteStar.get()) mark->setActive(!was);
  GameStatic::setFavoriteSong(songID, was ? 0 : 1);
  ShowSongListToast(was ? "Xoá khỏi yêu thích!" : "Thêm bài hát vào yêu thích thành công !");
}

// The vote count and the rank exclude each other: showing votes hides the rank label.
void SongUI::SetVoteNumber(int number) {
  if (engine::Text* votes = numVoteTxt.get()) {
    votes->text = std::to_string(number) + " Yêu cầu";
    votes->gameObject().setActive(true);
  }
  if (engine::Text* rank = rankText.get()) rank->gameObject().setActive(false);
}

}  // namespace game
