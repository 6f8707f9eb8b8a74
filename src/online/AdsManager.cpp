/*
 * Runs the ad manager's life, its interstitials and its banner. Init starts both networks, whose
 * start-up handlers load the first ads. An interstitial request passes a pacing check, tries one
 * network and falls back to the other; the close callback waits in a member until
 * OnFullScreenClosed takes it. Close times and the on-screen flag are shared with the rewarded
 * flow. Network events reach the handlers through the dispatcher, by way of posted() or
 * mainThread().
 */
#include "src/online/AdsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/analytics/Analytics.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/Fields.h"
#include "src/data/DataHooks.h"
#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"
#include "src/data/PlatformServices.h"
#include "src/data/PlayCounter.h"
#include "src/online/AppTracking.h"
#include "src/online/BannerArea.h"

namespace game {

namespace {

using engine::AdFormat;

constexpr const char* kFirstNetworkLabel = "admob";
constexpr const char* kVideoNetworkLabel = "unity";
// Seconds after lastRewardTime in which no interstitial may show: a reward at 100 blocks them
// until 105.
constexpr float kRewardPause = 5.0f;
constexpr float kAdVolume = 0.5f;  // half the application's volume

}  // namespace

// ---- life ----

void AdsManager::awake() {
  // A later manager gives way to the live one and destroys its own object. A reference to itself
  // or to a destroyed manager does not count as a live one.
  if (AdsManager* live = ins.get(); live != nullptr && live != this && !live->isDestroyed()) {
    world().destroy(&gameObject());
    return;
  }
  ins = this;
  world().dontDestroyOnLoad(&gameObject());
}

void AdsManager::start() {
  // A manager that gave way in awake() must not start the networks a second time.
  if (ins.get() == this) Init();
}

void AdsManager::onDestroy() {
  // A duplicate being destroyed must leave the reference to the live manager alone.
  if (ins.get() == this) ins.reset();
}

void AdsManager::fields(engine::Fields& f) {
  f("isShowVideoNetworkFirst", isShowVideoNetworkFirst)("isShowByRate", isShowByRate)(
      "videoNetworkRate", videoNetworkRate);
  f("interstitialUnitId", interstitialUnitId)("rewardedUnitId", rewardedUnitId)(
      "rewardedInterstitialUnitId", rewardedInterstitialUnitId)("bannerUnitId", bannerUnitId)(
      "videoNetworkGameId", videoNetworkGameId);
}

void AdsManager::Init(bool) {
  if (engine::AdNetwork* first = firstNetwork()) {
    first->initialize({}, posted(&AdsManager::OnAdsInitialized));
    first->setVolume(kAdVolume);
  } else {
    engine::logInfo("Ads: no first ad network on this platform; its formats never fill");
  }
  if (engine::AdNetwork* video = videoNetwork())
    video->initialize({videoNetworkGameId, GameConfig::isTestMode},
                      posted(&AdsManager::OnVideoNetworkInitialized));
}

void AdsManager::OnAdsInitialized() {
  // Removing ads only ever turns on during a run.
  isRemoveAds = isRemoveAds || GameStatic::isRemoveAds();
  // With ads removed, rewarded videos are still loaded, but the banner and both interstitial
  // formats are not requested here.
  if (isRemoveAds) {
    RequestRewarded();
    return;
  }
  showBannerView();
  requestAdmob();
}

void AdsManager::OnVideoNetworkInitialized() {
  // The video network keeps one ad of each placement ready, as its SDK does by itself.
  loadVideoPlacement(AdFormat::Interstitial);
  loadVideoPlacement(AdFormat::Rewarded);
}

// ---- loading ----

void AdsManager::requestAdmob() {
  if (isRemoveAds) return;
  RequestInterstitial();
  RequestRewarded();
  RequestRewardedInterstitial();
}

void AdsManager::RequestInterstitial() {
  // A failed interstitial load is not retried until one has been shown.
  if (engine::AdNetwork* ads = firstNetwork()) ads->load(AdFormat::Interstitial, {});
}

void AdsManager::loadVideoPlacement(AdFormat placement) {
  if (engine::AdNetwork* video = videoNetwork()) video->load(placement, {});
}

// ---- interstitials ----

void AdsManager::ShowAdsAndLoading(bool isMain, ShownCallback onShown, Callback onClosed) {
  // Runs inside the call. The overlay starts and the banner hides only once an ad is shown, so a
  // refused request does not touch the banner.
  auto shown = [this, onShown = std::move(onShown)](bool wasShown) {
    if (wasShown) {
      startOverlay();
      hideBannerView(true);
    }
    if (onShown) onShown(wasShown);
  };
  auto closed = [this, onClosed = std::move(onClosed)] {
    showBannerView();
    if (onClosed) onClosed();
  };
  ShowInterstitial(isMain, shown, std::move(closed));
}

// All three conditions must hold. With an interval of 30 and a close of the same kind at 100, the
// first allowed time is 130. From the starting values, a main ad has no interval to wait out,
// while another ad waits its interval from start-up.
bool AdsManager::CanShowInterstitial(bool isMain) const {
  const float t = now();
  const float lastClose = isMain ? lastMainAdCloseTime : lastOtherAdCloseTime;
  const int interval =
      isMain ? GameConfig::minTimeBetweenMainAds : GameConfig::minTimeBetweenOtherAds;
  return t - lastClose >= static_cast<float>(interval) && t - lastRewardTime >= kRewardPause &&
         PlayCounter::GetSongsPlayed() >= GameConfig::minSongPlaysBeforeAds;
}

void AdsManager::ShowInterstitial(bool isMain, const ShownCallback& shown, Callback closed) {
  // One full-screen ad at a time: a second one would take over the first one's close callback
  // and leave that caller waiting for ever.
  if (isRemoveAds || fullScreenOnScreen_ || !CanShowInterstitial(isMain)) {
    shown(false);
    return;
  }
  // Stored before any show, because the close handler takes it from here; failInterstitial() drops
  // it again when neither network has an ad.
  adsFullScreenCloseCb = std::move(closed);
  if (isShowByRate) {
    engine::logInfo("Show ads by rate ");
    // A rate of 50 puts the video network first on a draw of 49 and the first network on 50; a
    // rate of 0 leaves the video network second.
    if (world().random().range(0, 100) < videoNetworkRate) {
      engine::logInfo("Show unity rate win");
      ShowVideoNetworkFirst(shown);
    } else {
      engine::logInfo("Show admob rate win");
      ShowAdmobFirst(shown);
    }
  } else if (isShowVideoNetworkFirst) {
    engine::logInfo("Show unity first ");
    ShowVideoNetworkFirst(shown);
  } else {
    engine::logInfo("Show unity later ");
    ShowAdmobFirst(shown);
  }
  if (!isMain)
    if (engine::Analytics* analytics = PlatformServices::get()->analytics())
      analytics->designEvent("Ads:ShowAds:NotMain", 1.0f);
}

// Each helper returns false without calling shown, so the next network can be tried; shown is
// called once, by the helper that succeeds or by failInterstitial().
void AdsManager::ShowAdmobFirst(const ShownCallback& shown) {
  if (showAdmobInterstitial(shown, "admob ready, show ads now ")) return;
  if (showVideoInterstitial(shown, "admob not ready, show unity now ")) return;
  engine::logInfo("admob not ready, unity neither ");
  failInterstitial(shown);
}

void AdsManager::ShowVideoNetworkFirst(const ShownCallback& shown) {
  if (showVideoInterstitial(shown, "Unity ready, show ads now ")) return;
  if (showAdmobInterstitial(shown, "Unity not ready, show admob now ")) return;
  failInterstitial(shown);
}

bool AdsManager::showAdmobInterstitial(const ShownCallback& shown, const char* log) {
  if (!loaded(AdFormat::Interstitial)) return false;
  engine::logInfo("{}", log);
  showFullScreen(AdFormat::Interstitial);
  // Asks for the next ad as soon as this one is handed over, since closing an interstitial of this
  // network triggers no load.
  RequestInterstitial();
  shown(true);
  adEvent(true, false, false, interstitialUnitId);
  return true;
}

bool AdsManager::showVideoInterstitial(const ShownCallback& shown, const char* log) {
  if (!videoReady(AdFormat::Interstitial)) return false;
  engine::logInfo("{}", log);
  showVideoPlacement(AdFormat::Interstitial);
  shown(true);
  adEvent(true, false, true, videoNetworkGameId);
  return true;
}

// The close callback is dropped before OnFullScreenClosed(), which would otherwise run it after
// the caller was told that nothing was shown. That last call also restarts both pacing intervals,
// so finding no ad delays the next request.
void AdsManager::failInterstitial(const ShownCallback& shown) {
  shown(false);
  adsFullScreenCloseCb = {};
  adEvent(false, false, false, interstitialUnitId);
  OnFullScreenClosed();
}

// The caller must have checked loaded(), which also proves that the network exists. Until the
// close or failure handler clears the flag, ShowInterstitial() refuses further requests.
void AdsManager::showFullScreen(AdFormat format) {
  fullScreenOnScreen_ = true;
  engine::AdShowEvents events;
  events.onClosed = posted(&AdsManager::OnFullScreenClosed);
  auto failed = posted(&AdsManager::OnFullScreenFailed);
  events.onFailed = [failed](const std::string&) { failed(); };
  firstNetwork()->show(format, std::move(events));
}

void AdsManager::OnFullScreenClosed() {
  fullScreenOnScreen_ = false;
  rewardFallbackShowing_ = false;
  endOverlay();
  // Both times move whichever kind was shown, so a main ad also holds back the others.
  lastMainAdCloseTime = now();
  lastOtherAdCloseTime = now();
  // Emptied before it runs, so a callback that asks for another ad can store a new one without
  // losing it, and a repeated close event finds nothing to call.
  if (Callback close = std::exchange(adsFullScreenCloseCb, {})) close();
}

void AdsManager::OnFullScreenFailed() {
  engine::logWarning("Full-screen ad failed to show");
  if (!rewardFallbackShowing_) {
    // The caller was told the ad is shown; its close callback carries its flow on.
    OnFullScreenClosed();
    return;
  }
  // An interstitial standing in for a rewarded video that never showed earns nothing.
  fullScreenOnScreen_ = false;
  rewardFallbackShowing_ = false;
  // This callback would resolve the request as a success, so it goes before RewardError() reports
  // the failure.
  adsFullScreenCloseCb = {};
  lastMainAdCloseTime = now();
  lastOtherAdCloseTime = now();
  RewardError();
}

bool AdsManager::isAdmobReady() const { return loaded(AdFormat::Interstitial); }

// ---- banner ----

void AdsManager::showBannerView() {
  engine::logInfo("showBannerView");
  // Records the wish even without a banner, so OnBannerLoaded() can act on it once the load ends.
  isShowBanner = true;
  if (!bannerView_) RequestBanner();
  if (!bannerView_) return;
  engine::AdNetwork* ads = firstNetwork();
  ads->setBannerVisible(true);
  const engine::AdBannerSize size = ads->bannerSize();
  engine::logInfo("Banner size {}x{}", size.width, size.height);
  setBannerRatio(size);
}

void AdsManager::RequestBanner() {
  engine::AdNetwork* ads = firstNetwork();
  if (ads == nullptr || isRemoveAds || bannerView_) return;
  // A failed banner load is not retried.
  bannerView_ = true;
  // The banner is already marked as existing before the load answers, so repeated calls to
  // showBannerView() do not ask again.
  ads->load(AdFormat::Banner, [main = mainThread()](bool isLoaded, const std::string& error) {
    main([isLoaded, error](AdsManager& manager) {
      if (!isLoaded) {
        engine::logInfo("Fail to load banner {}", error);
        return;
      }
      manager.bannerLoaded_ = true;
      manager.OnBannerLoaded();
    });
  });
}

void AdsManager::OnBannerLoaded() {
  if (!bannerView_) return;
  if (isShowBanner)
    showBannerView();
  else
    hideBannerView(false);
}

// A forced call skips the in-game banner setting but not the song count: with
// levelsShowBannerInGame at 3, the call changes nothing from the third song played onward. An
// early return also leaves isShowBanner as it was.
void AdsManager::hideBannerView(bool force) {
  if (!force && GameConfig::isBannerInGame > 0) return;
  if (PlayCounter::GetSongsPlayed() >= GameConfig::levelsShowBannerInGame) return;
  engine::logInfo("Hide banner view");
  if (bannerView_) {
    firstNetwork()->setBannerVisible(false);
    BannerArea::heightDevideWidth = 0;
  }
  isShowBanner = false;
}

void AdsManager::RemoveAdsSuccess() {
  isRemoveAds = true;
  if (bannerView_) {
    firstNetwork()->setBannerVisible(false);
    BannerArea::heightDevideWidth = 0;
  }
}

// A 320 by 50 banner gives 50 / 320 = 0.15625. A width of zero keeps the former ratio and avoids
// the division.
void AdsManager::setBannerRatio(const engine::AdBannerSize& size) {
  if (size.width > 0)
    BannerArea::heightDevideWidth =
        static_cast<float>(size.height) / static_cast<float>(size.width);
}

// ---- helpers ----

engine::AdNetwork* AdsManager::firstNetwork() const {
  auto* services = world().findSystem<engine::Services>();
  return services != nullptr ? services->ads.get() : nullptr;
}

engine::AdNetwork* AdsManager::videoNetwork() const {
  auto* services = world().findSystem<engine::Services>();
  return services != nullptr ? services->videoAds.get() : nullptr;
}

bool AdsManager::loaded(AdFormat format) const {
  const engine::AdNetwork* ads = firstNetwork();
  return ads != nullptr && ads->isLoaded(format);
}

bool AdsManager::videoReady(AdFormat placement) const {
  const engine::AdNetwork* video = videoNetwork();
  return video != nullptr && video->isInitialized() && video->isLoaded(placement);
}

float AdsManager::now() const { return static_cast<float>(time().realtimeSinceStartup); }

// Through the data hooks, so the screen flow above this layer can call into the ad manager.
void AdsManager::startOverlay() {
  if (DataHooks* hooks = DataHooks::get(); hooks && hooks->startLoadingOverlay)
    hooks->startLoadingOverlay();
}

void AdsManager::endOverlay() {
  if (DataHooks* hooks = DataHooks::get(); hooks && hooks->endLoadingOverlay)
    hooks->endLoadingOverlay();
}

void AdsManager::adEvent(bool shown, bool rewarded, bool video, const std::string& unit) const {
  engine::Analytics* analytics = PlatformServices::get()->analytics();
  if (analytics == nullptr) return;
  analytics->adEvent(shown ? engine::AdAction::Show : engine::AdAction::FailedShow,
                     rewarded ? engine::AdType::RewardedVideo : engine::AdType::Interstitial,
                     video ? kVideoNetworkLabel : kFirstNetworkLabel, unit);
}

void AdsManager::MainThread::operator()(std::function<void(AdsManager&)> work) const {
  dispatcher->post([self = self, work = std::move(work)] {
    // Checked when the work runs, not when it is posted, so work still queued when the manager is
    // destroyed is dropped.
    if (AdsManager* manager = self.get()) work(*manager);
  });
}

AdsManager::MainThread AdsManager::mainThread() { return {&world().dispatcher(), this}; }

std::function<void()> AdsManager::posted(void (AdsManager::*handler)()) {
  return [main = mainThread(), handler] {
    main([handler](AdsManager& manager) { (manager.*handler)(); });
  };
}

void registerAdsManager(engine::ComponentRegistry& registry) {
  registry.add<AdsManager>("AdsManager");
  registry.add<BannerArea>("BannerArea");
  registry.add<AppTrackingController>("AppTrackingController");
  registry.add<AppTrackingTransparencyExample>("AppTrackingTransparencyExample");
}

}  // namespace game
