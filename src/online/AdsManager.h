#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/ads/AdNetwork.h"

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

// The one persistent ad manager. It paces full-screen ads, starts and ends the loading overlay
// and hides and re-shows the banner around them, and turns every network outcome into exactly
// one of the callbacks its caller passed. Network events are posted to the main thread first,
// so every callback runs on the main thread, never inside a network thread.
class AdsManager : public engine::Component {
 public:
  using Callback = std::function<void()>;
  using ShownCallback = std::function<void(bool shown)>;

  static inline engine::Ref<AdsManager> ins;

  bool isShowBanner = false;
  bool isRewardEarned = false;
  bool isRemoveAds = false;
  // Real time since start-up, in seconds.
  float lastMainAdCloseTime = -1000000.0f;
  float lastOtherAdCloseTime = 0.0f;
  float lastRewardTime = 0.0f;

  // The maker's ad units, named in the analytics ad events; configuration of the scene object.
  std::string interstitialUnitId = "local-interstitial";
  std::string rewardedUnitId = "local-rewarded";
  std::string rewardedInterstitialUnitId = "local-rewarded-interstitial";
  std::string bannerUnitId = "local-banner";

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

  // Steps the manager runs itself; public as the network's handlers.
  void Init();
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

  engine::AdNetwork* network() const;
  bool loaded(engine::AdFormat format) const;
  float now() const;
  bool CanShowInterstitial(bool isMain) const;
  void ShowInterstitial(bool isMain, const ShownCallback& shown, Callback closed);
  void ShowAdmobFirst(const ShownCallback& shown);
  void RequestInterstitial();
  void RequestRewarded();
  void RequestBanner();
  void showFullScreen(engine::AdFormat format);
  void HandleRewardBasedVideoFailedToShow();
  void OnAdsInitialized();
  void OnFullScreenClosed();
  void OnFullScreenFailed();
  void OnBannerLoaded();
  void OnRewardedInterstitialDismissed();
  void OnRewardedInterstitialFailed();
  void resolve(Slot slot);
  bool requestOpen() const;
  void startOverlay();
  void endOverlay();
  void adEvent(bool shown, bool rewarded, const std::string& unit) const;
  // Wraps a handler so that a network thread only posts it to the main thread.
  std::function<void()> posted(void (AdsManager::*handler)());

  Callback adsRewardSuccessCb;
  Callback adsRewardFailCb;
  Callback adsRewardSkipCb;
  Callback adsFullScreenCloseCb;
  bool fullScreenOnScreen_ = false;
  bool rewardFallbackShowing_ = false;  // an interstitial stands in for a rewarded video
  bool rewardedInterstitialHeld_ = false;
  bool bannerRequested_ = false;
  bool bannerLoaded_ = false;
};

void registerAdsManager(engine::ComponentRegistry& registry);

}  // namespace game
