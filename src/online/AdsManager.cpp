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
#include "src/data/PlayCounter.h"

namespace game {

namespace {

using engine::AdFormat;

// The label the analytics ad events give the network that serves every format here.
constexpr const char* kNetworkLabel = "admob";
constexpr float kRewardPause = 5.0f;

// Hands work from any thread to the main thread; it runs only while the manager lives.
struct MainThread {
  engine::Dispatcher* dispatcher;
  engine::Ref<AdsManager> self;

  void operator()(std::function<void(AdsManager&)> work) const {
    dispatcher->post([self = self, work = std::move(work)] {
      if (AdsManager* manager = self.get()) work(*manager);
    });
  }
};

}  // namespace

// ---- life ----

void AdsManager::awake() {
  if (AdsManager* live = ins.get(); live != nullptr && live != this && !live->isDestroyed()) {
    world().destroy(&gameObject());
    return;
  }
  ins = this;
  world().dontDestroyOnLoad(&gameObject());
}

void AdsManager::start() {
  if (ins.get() == this) Init();
}

void AdsManager::onDestroy() {
  if (ins.get() == this) ins.reset();
}

void AdsManager::fields(engine::Fields& f) {
  f("interstitialUnitId", interstitialUnitId)("rewardedUnitId", rewardedUnitId)(
      "rewardedInterstitialUnitId", rewardedInterstitialUnitId)("bannerUnitId", bannerUnitId);
}

void AdsManager::Init() {
  engine::AdNetwork* ads = network();
  if (ads == nullptr) {
    engine::logInfo("Ads: no ad network on this platform; every request answers no ad");
    return;
  }
  ads->initialize(posted(&AdsManager::OnAdsInitialized));
}

void AdsManager::OnAdsInitialized() {
  // Removing ads only ever turns on during a run.
  isRemoveAds = isRemoveAds || GameStatic::isRemoveAds();
  if (isRemoveAds) {
    RequestRewarded();
    return;
  }
  showBannerView();
  requestAdmob();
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
  if (engine::AdNetwork* ads = network()) ads->load(AdFormat::Interstitial, {});
}

void AdsManager::RequestRewarded() {
  engine::AdNetwork* ads = network();
  if (ads == nullptr) return;
  ads->load(AdFormat::Rewarded, [post = posted(&AdsManager::HandleRewardBasedVideoFailedToLoad)](
                                    bool loaded, const std::string&) {
    if (!loaded) post();
  });
}

void AdsManager::RequestRewardedInterstitial() {
  engine::AdNetwork* ads = network();
  if (ads == nullptr) return;
  ads->load(AdFormat::RewardedInterstitial,
            [main = MainThread{&world().dispatcher(), this}](bool loaded, const std::string&) {
              if (!loaded) return;
              main([](AdsManager& manager) {
                engine::logInfo("Rewarded interstitial ad loaded");
                manager.rewardedInterstitialHeld_ = true;
              });
            });
}

// ---- interstitials ----

void AdsManager::ShowAdsAndLoading(bool isMain, ShownCallback onShown, Callback onClosed) {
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

bool AdsManager::CanShowInterstitial(bool isMain) const {
  const float t = now();
  const float lastClose = isMain ? lastMainAdCloseTime : lastOtherAdCloseTime;
  const int interval =
      isMain ? GameConfig::minTimeBetweenMainAds : GameConfig::minTimeBetweenOtherAds;
  return t - lastClose >= static_cast<float>(interval) && t - lastRewardTime >= kRewardPause &&
         PlayCounter::GetSongsPlayed() >= GameConfig::minSongPlaysBeforeAds;
}

void AdsManager::ShowInterstitial(bool isMain, const ShownCallback& shown, Callback closed) {
  // One full-screen ad at a time: a second one would take over the first one's close callback.
  if (isRemoveAds || fullScreenOnScreen_ || !CanShowInterstitial(isMain)) {
    shown(false);
    return;
  }
  adsFullScreenCloseCb = std::move(closed);
  engine::logInfo("Show unity later ");
  ShowAdmobFirst(shown);
  if (!isMain)
    if (auto* analytics = engine::Services::of(world()).analytics.get())
      analytics->designEvent("Ads:ShowAds:NotMain", 1.0f);
}

void AdsManager::ShowAdmobFirst(const ShownCallback& shown) {
  if (loaded(AdFormat::Interstitial)) {
    engine::logInfo("admob ready, show ads now ");
    showFullScreen(AdFormat::Interstitial);
    RequestInterstitial();
    shown(true);
    adEvent(true, false, interstitialUnitId);
    return;
  }
  engine::logInfo("admob not ready, unity neither ");
  shown(false);
  adsFullScreenCloseCb = {};
  adEvent(false, false, interstitialUnitId);
  OnFullScreenClosed();
}

void AdsManager::showFullScreen(AdFormat format) {
  fullScreenOnScreen_ = true;
  engine::AdShowEvents events;
  events.onClosed = posted(&AdsManager::OnFullScreenClosed);
  auto failed = posted(&AdsManager::OnFullScreenFailed);
  events.onFailed = [failed](const std::string&) { failed(); };
  network()->show(format, std::move(events));
}

void AdsManager::OnFullScreenClosed() {
  fullScreenOnScreen_ = false;
  rewardFallbackShowing_ = false;
  endOverlay();
  lastMainAdCloseTime = now();
  lastOtherAdCloseTime = now();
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
  adsFullScreenCloseCb = {};
  lastMainAdCloseTime = now();
  lastOtherAdCloseTime = now();
  RewardError();
}

bool AdsManager::isAdmobReady() const { return loaded(AdFormat::Interstitial); }

// ---- rewarded video ----

void AdsManager::ShowRewardedAd(Callback success, Callback fail, Callback skip,
                                bool hideLoadingOnSuccess) {
  hideBannerView(true);
  adsRewardSuccessCb = [this, success = std::move(success), hideLoadingOnSuccess] {
    if (success) success();
    showBannerView();
    if (hideLoadingOnSuccess) endOverlay();
    lastRewardTime = now();
  };
  adsRewardFailCb = [this, fail = std::move(fail)] {
    if (fail) fail();
    showBannerView();
  };
  adsRewardSkipCb = [this, skip = std::move(skip)] {
    if (skip) skip();
    showBannerView();
  };
  isRewardEarned = false;

  if (loaded(AdFormat::Rewarded) && !world().flags().isEditor) {
    engine::AdShowEvents events;
    events.onEarned = posted(&AdsManager::HandleRewardBasedVideoRewarded);
    events.onClosed = posted(&AdsManager::HandleRewardBasedVideoClosed);
    auto failed = posted(&AdsManager::HandleRewardBasedVideoFailedToShow);
    events.onFailed = [failed](const std::string&) { failed(); };
    network()->show(AdFormat::Rewarded, std::move(events));
    startOverlay();
    return;
  }
  if (loaded(AdFormat::Interstitial) && !fullScreenOnScreen_) {
    engine::logInfo("admob ready, show fake reward ads now ");
    rewardFallbackShowing_ = true;
    showFullScreen(AdFormat::Interstitial);
    startOverlay();
    RequestInterstitial();
    adsFullScreenCloseCb = [this] { resolve(Slot::Success); };
    adEvent(true, false, interstitialUnitId);
    return;
  }
  resolve(Slot::Fail);
  RequestRewarded();
  adEvent(false, true, rewardedUnitId);
  engine::logInfo("No video available");
}

void AdsManager::HandleRewardBasedVideoRewarded() { isRewardEarned = true; }

void AdsManager::HandleRewardBasedVideoClosed() {
  RequestRewarded();
  engine::logInfo("Done reward video. Try load again");
  if (isRewardEarned) {
    Reward();
    adEvent(true, true, rewardedUnitId);
  } else {
    RewardSkip();
  }
}

void AdsManager::HandleRewardBasedVideoFailedToShow() {
  engine::logWarning("Reward video failed to show. Try load again");
  RequestRewarded();
  RewardError();
}

void AdsManager::HandleRewardBasedVideoFailedToLoad() {
  engine::logInfo("Fail to load. Try load again");
  // With no request open there is nothing to fail; ending the overlay here would cut short a
  // scene change that has nothing to do with ads.
  if (requestOpen()) RewardError();
}

void AdsManager::Reward() {
  if (adsRewardSuccessCb) {
    MainThread main{&world().dispatcher(), this};
    main([](AdsManager& manager) { manager.resolve(Slot::Success); });
  }
  isRewardEarned = true;
}

void AdsManager::RewardSkip() {
  resolve(Slot::Skip);
  endOverlay();
}

void AdsManager::RewardError() {
  resolve(Slot::Fail);
  endOverlay();
}

void AdsManager::resolve(Slot slot) {
  Callback success = std::exchange(adsRewardSuccessCb, {});
  Callback fail = std::exchange(adsRewardFailCb, {});
  Callback skip = std::exchange(adsRewardSkipCb, {});
  Callback chosen = slot == Slot::Success ? std::move(success)
                    : slot == Slot::Fail  ? std::move(fail)
                                          : std::move(skip);
  if (chosen) chosen();
}

bool AdsManager::requestOpen() const {
  return adsRewardSuccessCb || adsRewardFailCb || adsRewardSkipCb;
}

// ---- rewarded interstitial ----

void AdsManager::ShowRewardedInterstitialAd(Callback success, Callback fail, Callback skip) {
  adsRewardSuccessCb = std::move(success);
  adsRewardFailCb = std::move(fail);
  adsRewardSkipCb = std::move(skip);
  isRewardEarned = false;
  if (rewardedInterstitialHeld_ && network() != nullptr) {
    startOverlay();
    rewardedInterstitialHeld_ = false;
    engine::AdShowEvents events;
    // Only the earned reward counts; a paid (impression) event says nothing about it.
    events.onEarned = posted(&AdsManager::Reward);
    events.onClosed = posted(&AdsManager::OnRewardedInterstitialDismissed);
    auto failed = posted(&AdsManager::OnRewardedInterstitialFailed);
    events.onFailed = [failed](const std::string&) { failed(); };
    network()->show(AdFormat::RewardedInterstitial, std::move(events));
    engine::logInfo("Rewarded interstitial ad has presented.");
    return;
  }
  resolve(Slot::Fail);
  RequestRewardedInterstitial();
  adEvent(false, true, rewardedInterstitialUnitId);
  engine::logInfo("No reward full video available");
}

void AdsManager::OnRewardedInterstitialDismissed() {
  engine::logInfo("Rewarded interstitial ad has dismissed presentation.");
  RequestRewardedInterstitial();
  engine::logInfo("Done reward video. Try load again");
  if (!isRewardEarned) RewardSkip();
}

void AdsManager::OnRewardedInterstitialFailed() {
  RewardError();
  engine::logInfo("Rewarded interstitial ad has failed to present.");
}

// ---- banner ----

void AdsManager::showBannerView() {
  engine::logInfo("showBannerView");
  isShowBanner = true;
  if (!bannerLoaded_) {
    RequestBanner();
    return;
  }
  engine::AdNetwork* ads = network();
  ads->setBannerVisible(true);
  const engine::AdBannerSize size = ads->bannerSize();
  engine::logInfo("Banner size {}x{}", size.width, size.height);
}

void AdsManager::RequestBanner() {
  engine::AdNetwork* ads = network();
  if (ads == nullptr || isRemoveAds || bannerRequested_) return;
  // A failed banner load is not retried.
  bannerRequested_ = true;
  ads->load(AdFormat::Banner, [main = MainThread{&world().dispatcher(), this}](
                                  bool loaded, const std::string& error) {
    main([loaded, error](AdsManager& manager) {
      if (!loaded) {
        engine::logInfo("Fail to load banner {}", error);
        return;
      }
      manager.bannerLoaded_ = true;
      manager.OnBannerLoaded();
    });
  });
}

void AdsManager::OnBannerLoaded() {
  if (!bannerLoaded_) return;
  if (isShowBanner)
    showBannerView();
  else
    hideBannerView(false);
}

void AdsManager::hideBannerView(bool force) {
  if (!force && GameConfig::isBannerInGame > 0) return;
  if (PlayCounter::GetSongsPlayed() >= GameConfig::levelsShowBannerInGame) return;
  engine::logInfo("Hide banner view");
  if (bannerLoaded_) network()->setBannerVisible(false);
  isShowBanner = false;
}

void AdsManager::RemoveAdsSuccess() {
  isRemoveAds = true;
  if (bannerLoaded_) network()->setBannerVisible(false);
}

// ---- helpers ----

engine::AdNetwork* AdsManager::network() const {
  auto* services = world().findSystem<engine::Services>();
  return services != nullptr ? services->ads.get() : nullptr;
}

bool AdsManager::loaded(AdFormat format) const {
  const engine::AdNetwork* ads = network();
  return ads != nullptr && ads->isLoaded(format);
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

void AdsManager::adEvent(bool shown, bool rewarded, const std::string& unit) const {
  auto* services = world().findSystem<engine::Services>();
  if (services == nullptr || !services->analytics) return;
  services->analytics->adEvent(
      shown ? engine::AdAction::Show : engine::AdAction::FailedShow,
      rewarded ? engine::AdType::RewardedVideo : engine::AdType::Interstitial, kNetworkLabel, unit);
}

std::function<void()> AdsManager::posted(void (AdsManager::*handler)()) {
  return [main = MainThread{&world().dispatcher(), this}, handler] {
    main([handler](AdsManager& manager) { (manager.*handler)(); });
  };
}

void registerAdsManager(engine::ComponentRegistry& registry) {
  registry.add<AdsManager>("AdsManager");
}

}  // namespace game
