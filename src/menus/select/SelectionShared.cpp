/*
 * Helpers the selection panels have in common: which buttons a cell gets, the strip's glide, and
 * calls to ads and analytics that do nothing or show a toast when the service is absent.
 */
#include "src/menus/select/SelectionShared.h"

#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/ScrollRect.h"
#include "src/online/AdsManager.h"
#include "src/ui/ToastManager.h"

namespace game {

namespace {

constexpr float kScrollSeconds = 1.0f;

void toast(const char* text) {
  if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

}  // namespace

void ShowUseButtons(engine::GameObject* use, engine::GameObject* ads, engine::GameObject* coin,
                    bool locked, int price, bool inUse) {
  // At most one button shows: locked at price 0 gives the video button, locked at price 50 the
  // coin button, and an unlocked item already in use gives none.
  showObject(ads, locked && price <= 0);
  showObject(coin, locked && price > 0);
  showObject(use, !locked && !inUse);
}

void ScrollStripToStart(engine::ScrollRect* strip) {
  if (strip == nullptr) return;
  // The tween calls the lambdas after this function has returned, so they hold a weak reference
  // and test it; once the strip is gone they do nothing harmful to it.
  engine::Ref<engine::ScrollRect> list = strip;
  strip->world().system<engine::TweenSystem>().tweenFloat(
      *strip, [list] { return list ? list->horizontalNormalizedPosition() : 0.0f; },
      [list](float v) {
        if (list) list->setHorizontalNormalizedPosition(v);
      },
      0.0f, kScrollSeconds);
}

void UnlockWithVideo(std::function<void()> success) {
  AdsManager* ads = AdsManager::ins.get();
  if (ads == nullptr) {
    toast(kNoVideoToast);
    return;
  }
  ads->ShowRewardedAd(
      std::move(success), [] { toast(kNoVideoToast); }, {}, true);
}

void OfferInterstitial() {
  if (AdsManager* ads = AdsManager::ins.get()) ads->ShowAdsAndLoading(false);
}

void SendSelectionEvent(const std::string& name) {
  if (engine::Services* services = engine::Services::current())
    if (engine::Analytics* analytics = services->analytics.get())
      analytics->designEvent(name, 1.0f);
}

}  // namespace game
