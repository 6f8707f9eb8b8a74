/*
 * Lets the player choose which side of a song to sing and opens side 2 by rewarded video. Init
 * binds the switch to a song and resets it to side 1; SelectChar2 then either selects side 2 or
 * requests a video. The reward unlocks the song that was asked for and selects side 2 only if the
 * switch still shows that song. The result is left in isSwapCharacter, together with swapSong, for
 * the code that starts the run.
 */
#include "src/menus/SwapCharacterSelect.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Image.h"
#include "src/data/Song.h"
#include "src/foundation/ImageUtils.h"
#include "src/menus/SongListShared.h"
#include "src/online/AdsManager.h"
#include "src/ui/AlphaLoading.h"

namespace game {

namespace {

constexpr const char* kSkipToast = "You skip ads! Finish ads to unlock character!";

// Does nothing for an empty path or when resources are unavailable. The fit has to follow the
// sprite assignment, since it works from the sprite's aspect.
void showIcon(engine::Image* image, const std::string& path) {
  if (image == nullptr || path.empty()) return;
  engine::Services* services = engine::Services::current();
  // A catalogue icon that is not in the build keeps the template's picture.
  if (services == nullptr || !services->resources ||
      !services->resources->exists<engine::Sprite>(path))
    return;
  if (auto sprite = services->resources->load<engine::Sprite>(path)) image->sprite = sprite;
  ImageUtils::FitHeightToSpriteAspect(image);
}

void show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

}  // namespace

void SwapCharacterSelect::fields(engine::Fields& f) {
  f("char1Image", char1Image)("char2Image", char2Image)("gSelect1", gSelect1)("gSelect2", gSelect2)(
      "gLockChar2", gLockChar2);
}

// With a null song the icons stay as they are, side 1 is selected and side 2 shows as locked.
void SwapCharacterSelect::Init(std::shared_ptr<Song> song) {
  swapSong = std::move(song);
  isSwapCharacter = false;
  if (swapSong) {
    showIcon(char1Image.get(), swapSong->myCharacterIcon);
    showIcon(char2Image.get(), swapSong->opCharacterIcon);
  }
  SelectChar1();
  RefreshSwapLock();
}

void SwapCharacterSelect::SelectChar1() {
  show(gSelect1.get(), true);
  show(gSelect2.get(), false);
  isSwapCharacter = false;
}

// Selects side 2 at once when it is unlocked. Otherwise side 1 stays selected until a reward
// arrives, so closing the video early changes nothing here.
void SwapCharacterSelect::SelectChar2() {
  if (!swapSong) return;
  if (swapSong->IsSwapCharacterUnlocked()) {
    isSwapCharacter = true;
    show(gSelect1.get(), false);
    show(gSelect2.get(), true);
    return;
  }
  if (!AdsManager::ins) {
    ShowSongListToast(kNoAdsToast);
    return;
  }
  // The song asked for, not whatever this recycled row shows when the video ends.
  std::shared_ptr<Song> asked = swapSong;
  engine::Ref<SwapCharacterSelect> self = this;
  AdsManager::ins->ShowRewardedAd(
      [self, asked] {
        if (self) self->OnSwapUnlockRewarded(asked);
      },
      [] { ShowSongListToast(kNoAdsToast); }, [] { ShowSongListToast(kSkipToast); }, true);
}

// The unlock is applied before SelectChar2 is called, so that call takes the unlocked branch and
// does not request a second video. It is also applied when the row has moved on to another song;
// only the redraw and selection are skipped then.
void SwapCharacterSelect::OnSwapUnlockRewarded(const std::shared_ptr<Song>& unlocked) {
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading();
  unlocked->UnlockSwapCharacter();
  SendSongListEvent("SwapCharacter:Unlock:" + unlocked->id);
  if (swapSong != unlocked) return;
  RefreshSwapLock();
  SelectChar2();
}

void SwapCharacterSelect::RefreshSwapLock() {
  // No song counts as locked.
  const bool open = swapSong && swapSong->IsSwapCharacterUnlocked();
  show(gLockChar2.get(), !open);
  if (engine::Image* image = char2Image.get())
    image->color = open ? engine::Color::white() : engine::Color::black();
}

}  // namespace game
