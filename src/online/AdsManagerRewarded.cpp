/*
 * Serves rewarded videos and rewarded interstitials through one set of stored callbacks. A request
 * stores three of them, shows the best ad at hand and later ends in resolve(), which runs one and
 * forgets the rest. ShowRewardedAd goes from the first network's rewarded video to the video
 * network's, then to an interstitial of either, and fails when none is ready. For the first
 * network's ads, earning and closing arrive as separate events, and isRewardEarned carries the
 * answer from one to the other.
 */
#include <atomic>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/online/AdsManager.h"

namespace game {

namespace {
using engine::AdFormat;
}  // namespace

// ---- rewarded video ----

void AdsManager::RequestRewarded() {
  engine::AdNetwork* ads = firstNetwork();
  if (ads == nullptr) return;
  // A successful load needs no handling here, because loaded() asks the network directly.
  ads->load(AdFormat::Rewarded, [post = posted(&AdsManager::HandleRewardBasedVideoFailedToLoad)](
                                    bool isLoaded, const std::string&) {
    if (!isLoaded) post();
  });
}

void AdsManager::ShowRewardedAd(Callback success, Callback fail, Callback skip,
                                bool hideLoadingOnSuccess) {
  hideBannerView(true);
  // The wrappers add the shared ending to the caller's callbacks. Only success starts the pause
  // before the next interstitial; fail and skip leave the overlay to RewardError() and
  // RewardSkip().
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
    firstNetwork()->show(AdFormat::Rewarded, std::move(events));
    startOverlay();
    return;
  }
  if (videoReady(AdFormat::Rewarded)) {
    showVideoPlacement(AdFormat::Rewarded);
    startOverlay();
    return;
  }
  // From here on an interstitial stands in for the rewarded video. It is shown directly, without
  // the pacing check of CanShowInterstitial().
  if (loaded(AdFormat::Interstitial) && !fullScreenOnScreen_) {
    engine::logInfo("admob ready, show fake reward ads now ");
    // Set before the show, so that OnFullScreenFailed() reports an error instead of running the
    // close callback, which grants the reward.
    rewardFallbackShowing_ = true;
    showFullScreen(AdFormat::Interstitial);
    startOverlay();
    RequestInterstitial();
    adsFullScreenCloseCb = [this] { resolve(Slot::Success); };
    adEvent(true, false, false, interstitialUnitId);
    return;
  }
  if (videoReady(AdFormat::Interstitial) && !fullScreenOnScreen_) {
    engine::logInfo("admob not ready, show unity now ");
    showVideoPlacement(AdFormat::Interstitial);
    adsFullScreenCloseCb = [this] { resolve(Slot::Success); };
    startOverlay();
    adEvent(true, false, true, videoNetworkGameId);
    return;
  }
  // Resolved before the new load is asked for, because a failed load would fail any request still
  // open. RewardError() is not used, as this path has started no overlay.
  resolve(Slot::Fail);
  RequestRewarded();
  adEvent(false, true, false, rewardedUnitId);
  engine::logInfo("No video available");
}

// Only notes the reward; the caller hears of it when the ad closes.
void AdsManager::HandleRewardBasedVideoRewarded() { isRewardEarned = true; }

void AdsManager::HandleRewardBasedVideoClosed() {
  RequestRewarded();
  engine::logInfo("Done reward video. Try load again");
  if (isRewardEarned) {
    Reward();
    adEvent(true, true, false, rewardedUnitId);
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

// ---- video network ----

void AdsManager::showVideoPlacement(AdFormat placement) {
  // The caller must have checked videoReady(), since the network pointer is used below without a
  // check.
  const bool rewarded = placement == AdFormat::Rewarded;
  if (!rewarded) fullScreenOnScreen_ = true;
  // The video network reports one finish per show: finished, skipped or failed.
  auto earned = std::make_shared<std::atomic<bool>>(false);
  auto finish = [main = mainThread(), rewarded, placement](VideoResult result) {
    main([rewarded, placement, result](AdsManager& manager) {
      manager.loadVideoPlacement(placement);
      if (rewarded)
        manager.HandleVideoNetworkRewardedResult(result);
      else
        manager.OnFullScreenClosed();  // whatever the result
    });
  };
  engine::AdShowEvents events;
  events.onFailed = [finish](const std::string&) { finish(VideoResult::Failed); };
  if (rewarded) {
    // Both event closures share the flag, and it is atomic because they may run on a network
    // thread. Earned and then closed gives Finished; closed alone gives Skipped.
    events.onEarned = [earned] { earned->store(true); };
    events.onClosed = [earned, finish] {
      finish(earned->load() ? VideoResult::Finished : VideoResult::Skipped);
    };
  } else {
    events.onClosed = [finish] { finish(VideoResult::Finished); };
  }
  videoNetwork()->show(placement, std::move(events));
}

void AdsManager::HandleVideoNetworkRewardedResult(VideoResult result) {
  switch (result) {
    case VideoResult::Failed:
      RewardError();
      return;
    case VideoResult::Skipped:
      engine::logInfo("The ad was skipped before reaching the end.");
      RewardSkip();
      return;
    case VideoResult::Finished:
      engine::logInfo("The ad was successfully shown.");
      Reward();
      adEvent(true, true, true, "UnityReward");
      return;
  }
}

// ---- resolving a request ----

void AdsManager::Reward() {
  // The resolution is posted, while the flag below is set at once, so a dismissal handled next
  // sees the reward and does not resolve the request as skipped.
  if (adsRewardSuccessCb) mainThread()([](AdsManager& manager) { manager.resolve(Slot::Success); });
  isRewardEarned = true;
}

void AdsManager::RewardSkip() {
  // The caller's callback runs while the overlay is still up.
  resolve(Slot::Skip);
  endOverlay();
}

void AdsManager::RewardError() {
  resolve(Slot::Fail);
  endOverlay();
}

// All three are emptied before the chosen one runs. A late second event then finds nothing to
// call, and a callback that opens a new request keeps the callbacks it has just stored.
void AdsManager::resolve(Slot slot) {
  Callback success = std::exchange(adsRewardSuccessCb, {});
  Callback fail = std::exchange(adsRewardFailCb, {});
  Callback skip = std::exchange(adsRewardSkipCb, {});
  Callback chosen = slot == Slot::Success ? std::move(success)
                    : slot == Slot::Fail  ? std::move(fail)
                                          : std::move(skip);
  if (chosen) chosen();
}

// After ShowRewardedAd() this holds even if the caller passed no callbacks, because the wrappers
// are stored in their place.
bool AdsManager::requestOpen() const {
  return adsRewardSuccessCb || adsRewardFailCb || adsRewardSkipCb;
}

// ---- rewarded interstitial ----

void AdsManager::RequestRewardedInterstitial() {
  engine::AdNetwork* ads = firstNetwork();
  if (ads == nullptr) return;
  // A load error leaves nothing held; the next dismissal or empty request asks again.
  ads->load(AdFormat::RewardedInterstitial,
            [main = mainThread()](bool isLoaded, const std::string&) {
              if (!isLoaded) return;
              main([](AdsManager& manager) {
                engine::logInfo("Rewarded interstitial ad loaded");
                manager.rewardedInterstitialHeld_ = true;
              });
            });
}

void AdsManager::ShowRewardedInterstitialAd(Callback success, Callback fail, Callback skip) {
  // Stored as they are, without the wrappers of ShowRewardedAd(), so success by itself neither
  // ends the overlay, nor shows the banner, nor starts the pause before interstitials.
  adsRewardSuccessCb = std::move(success);
  adsRewardFailCb = std::move(fail);
  adsRewardSkipCb = std::move(skip);
  isRewardEarned = false;
  if (rewardedInterstitialHeld_ && firstNetwork() != nullptr) {
    startOverlay();
    // Given up at once, so a second request cannot show the same ad.
    rewardedInterstitialHeld_ = false;
    engine::AdShowEvents events;
    events.onPresented = posted(&AdsManager::OnRewardedInterstitialPresented);
    events.onPaid = posted(&AdsManager::OnRewardedInterstitialPaid);
    events.onEarned = posted(&AdsManager::Reward);
    events.onClosed = posted(&AdsManager::OnRewardedInterstitialDismissed);
    auto failed = posted(&AdsManager::OnRewardedInterstitialFailed);
    events.onFailed = [failed](const std::string&) { failed(); };
    firstNetwork()->show(AdFormat::RewardedInterstitial, std::move(events));
    return;
  }
  // No overlay has been started, so the request is resolved directly; the load serves a later
  // request.
  resolve(Slot::Fail);
  RequestRewardedInterstitial();
  adEvent(false, true, false, rewardedInterstitialUnitId);
  engine::logInfo("No reward full video available");
}

void AdsManager::OnRewardedInterstitialPresented() {
  rewardedInterstitialHeld_ = false;
  engine::logInfo("Rewarded interstitial ad has presented.");
}

void AdsManager::OnRewardedInterstitialPaid() {
  // Impression revenue arrives with every shown ad; only the earned-reward callback rewards.
  engine::logInfo("Rewarded interstitial ad has received a paid event.");
}

void AdsManager::OnRewardedInterstitialFailed() {
  rewardedInterstitialHeld_ = false;
  RewardError();
  engine::logInfo("Rewarded interstitial ad has failed to present.");
}

void AdsManager::OnRewardedInterstitialDismissed() {
  engine::logInfo("Rewarded interstitial ad has dismissed presentation.");
  RequestRewardedInterstitial();
  engine::logInfo("Done reward video. Try load again");
  // An earned reward has already posted its success in Reward(); a dismissal without one ends as a
  // skip, which also ends the overlay.
  if (!isRewardEarned) RewardSkip();
}

}  // namespace game
