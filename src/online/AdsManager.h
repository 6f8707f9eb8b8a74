#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/ads/AdNetwork.h"

namespace engine {
class ComponentRegistry;
class Dispatcher;
}  // namespace engine

namespace game {

// The one persistent ad manager, over two networks: the first network (banner, interstitial,
// rewarded video, rewarded interstitial) and the video network (its default placement as an
// interstitial, "rewardedVideo" as a rewarded video). It paces full-screen ads, picks the
// network to try and what to fall back to, starts and ends the loading overlay and hides and
// re-shows the banner around them, reports ad events, and turns every network outcome into
// exactly one of the callbacks its caller passed. Network events are posted to the main thread
// first, so every callback runs on the main thread, never inside a network thread; an event
// that arrives after the manager is gone does nothing.
// Files: AdsManager.cpp (life, interstitials, banner), AdsManagerRewarded.cpp (rewarded video
// and rewarded interstitial).
class AdsManager : public engine::Component {
 public:
  using Callback = std::function<void()>;
  using ShownCallback = std::function<void(bool shown)>;

  // The placement of the video network that serves rewarded videos.
  static constexpr const char* kRewardedPlacement = "rewardedVideo";

  static inline engine::Ref<AdsManager> ins;

  bool isShowBanner = false;
  // Settings of the scene object: which network an interstitial tries first.
  bool isShowVideoNetworkFirst = false;
  bool isShowByRate = false;
  int videoNetworkRate = 50;  // percent chance of the video network first, with isShowByRate
  bool isRewardEarned = false;
  bool isRemoveAds = false;
  // Real time since start-up, in seconds.
  float lastMainAdCloseTime = -1000000.0f;
  float lastOtherAdCloseTime = 0.0f;
  float lastRewardTime = 0.0f;

  // The maker's ad accounts, named in the analytics ad events; configuration of the scene
  // object.
  std::string interstitialUnitId = "local-interstitial";
  std::string rewardedUnitId = "local-rewarded";
  std::string rewardedInterstitialUnitId = "local-rewarded-interstitial";
  std::string bannerUnitId = "local-banner";
  std::string videoNetworkGameId = "local-video-game";

  // Asks for an interstitial. onShown answers at once, inside the call; onClosed follows only a
  // shown ad, after it closes.
  void ShowAdsAndLoading(bool isMain, ShownCallback onShown = {}, Callback onClosed = {});
  // Asks for a rewarded video; ends in exactly one of the three callbacks.
  void ShowRewardedAd(Callback success, Callback fail, Callback skip,
                      bool hideLoadingOnSuccess = true);
  // Asks for a rewarded interstitial (the revival offer); exactly one callback follows. On
  // success the overlay stays on for the caller to end.
  void ShowRewardedInterstitialAd(Callback success, Callback fail, Callback skip);
  bool IsRewardedInterstitialAdReady() const { return rewardedInterstitialHeld_; }
  void showBannerView();
  void hideBannerView(bool force);
  void RemoveAdsSuccess();
  bool isAdmobReady() const;

  // Steps the manager runs itself; public as the networks' handlers.
  void Init(bool unused = false);
  void requestAdmob();
  void RequestRewardedInterstitial();
  void Reward();
  void RewardSkip();
  void RewardError();
  void HandleRewardBasedVideoFailedToLoad();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();

  void awake() override;
  void start() override;
  void onDestroy() override;
  void fields(engine::Fields& f) override;

 private:
  enum class Slot { Success, Fail, Skip };
  enum class VideoResult { Finished, Skipped, Failed };

  engine::AdNetwork* firstNetwork() const;
  engine::AdNetwork* videoNetwork() const;
  bool loaded(engine::AdFormat format) const;
  bool videoReady(engine::AdFormat placement) const;
  float now() const;
  bool CanShowInterstitial(bool isMain) const;
  void ShowInterstitial(bool isMain, const ShownCallback& shown, Callback closed);
  void ShowAdmobFirst(const ShownCallback& shown);
  void ShowVideoNetworkFirst(const ShownCallback& shown);
  bool showAdmobInterstitial(const ShownCallback& shown, const char* log);
  bool showVideoInterstitial(const ShownCallback& shown, const char* log);
  void failInterstitial(const ShownCallback& shown);
  void RequestInterstitial();
  void RequestRewarded();
  void RequestBanner();
  void loadVideoPlacement(engine::AdFormat placement);
  void showFullScreen(engine::AdFormat format);
  void showVideoPlacement(engine::AdFormat placement);
  void HandleRewardBasedVideoFailedToShow();
  void HandleVideoNetworkRewardedResult(VideoResult result);
  void OnAdsInitialized();
  void OnVideoNetworkInitialized();
  void OnFullScreenClosed();
  void OnFullScreenFailed();
  void OnBannerLoaded();
  void OnRewardedInterstitialPresented();
  void OnRewardedInterstitialPaid();
  void OnRewardedInterstitialDismissed();
  void OnRewardedInterstitialFailed();
  void setBannerRatio(const engine::AdBannerSize& size);
  void resolve(Slot slot);
  bool requestOpen() const;
  void startOverlay();
  void endOverlay();
  void adEvent(bool shown, bool rewarded, bool videoNetwork, const std::string& unit) const;
  // Hands work from any thread to the main thread, where it runs only while the manager lives.
  // Made on the main thread, before the network gets it.
  struct MainThread {
    engine::Dispatcher* dispatcher;
    engine::Ref<AdsManager> self;
    void operator()(std::function<void(AdsManager&)> work) const;
  };
  MainThread mainThread();
  // Wraps a handler so that a network thread only posts it to the main thread.
  std::function<void()> posted(void (AdsManager::*handler)());

  Callback adsRewardSuccessCb;
  Callback adsRewardFailCb;
  Callback adsRewardSkipCb;
  Callback adsFullScreenCloseCb;
  bool fullScreenOnScreen_ = false;
  bool rewardFallbackShowing_ = false;  // a first-network interstitial stands in for a video
  bool rewardedInterstitialHeld_ = false;
  bool bannerView_ = false;    // the banner object exists (asked for once)
  bool bannerLoaded_ = false;  // and has loaded
};

void registerAdsManager(engine::ComponentRegistry& registry);

}  // namespace game
