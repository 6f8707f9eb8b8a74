#pragma once

#include <functional>
#include <string>

#include "engine/platform/ads/AdNetwork.h"

namespace engine {

// Puts a local network's test ad on screen and says how the player ended it. Main thread only:
// the local network calls it from `show` and passes the outcome on from its own thread.
class AdScreen {
 public:
  struct Request {
    std::string network;  // the network's name, shown on the ad
    AdFormat format = AdFormat::Interstitial;
    double seconds = 0;  // how long the ad runs when nobody presses anything
  };
  using Ended = std::function<void(AdOutcome)>;

  virtual ~AdScreen() = default;
  virtual void present(const Request& request, Ended ended) = 0;
  // The network's banner along the bottom edge, `size` in pixels of a banner as wide as the
  // screen; shown until hidden. A screen that draws no banner ignores both.
  virtual void showBanner(const std::string& /*network*/, AdBannerSize /*size*/) {}
  virtual void hideBanner() {}
};

}  // namespace engine
