/*
 * Names ad formats for logs and turns an ad's outcome into callbacks, run one after another on the
 * calling thread; an empty callback is skipped.
 */
#include "engine/platform/ads/AdNetwork.h"

namespace engine {

std::string_view toString(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::RewardedInterstitial:
      return "rewardedInterstitial";
  }
  return "unknown";
}

void deliverOutcome(AdFormat format, AdOutcome outcome, const AdShowEvents& events) {
  if (outcome == AdOutcome::Failed) {
    if (events.onFailed) events.onFailed("The ad could not be shown");
    return;
  }
  if (events.onPresented) events.onPresented();
  if (events.onPaid) events.onPaid();
  const bool rewarded = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
  // Both the format and the outcome must qualify: Rewarded with Skipped raises onPresented, onPaid
  // and onClosed, but not onEarned.
  if (rewarded && outcome == AdOutcome::Completed && events.onEarned) events.onEarned();
  if (events.onClosed) events.onClosed();
}

}  // namespace engine
