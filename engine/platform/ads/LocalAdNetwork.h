#pragma once

#include <array>
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/platform/ads/AdNetwork.h"
#include "engine/platform/ads/DelayedWorker.h"

namespace engine {

// What the local network serves, read from a JSON file in the data folder:
//   { "initSeconds": 0, "loadSeconds": 0.5, "showSeconds": 3,
//     "interstitial": { "fill": true },
//     "rewarded": { "fill": true, "outcome": "completed" | "skipped" | "failed" },
//     "rewardedInterstitial": { "fill": false, "outcome": "completed" },
//     "banner": { "fill": true, "width": 540, "height": 84 } }
// Without the file nothing fills, so the game never waits on an ad.
struct LocalAdConfig {
  struct Slot {
    bool fill = false;
    AdOutcome outcome = AdOutcome::Completed;
  };
  double initSeconds = 0;
  double loadSeconds = 0.2;
  double showSeconds = 2;
  std::array<Slot, 4> slots{};  // by AdFormat
  AdBannerSize bannerSize{540, 84};

  Slot& slot(AdFormat format) { return slots[static_cast<size_t>(format)]; }
  const Slot& slot(AdFormat format) const { return slots[static_cast<size_t>(format)]; }

  // The defaults (no fill) when the file is missing; a broken file is logged and fills nothing.
  static LocalAdConfig load(const std::filesystem::path& file);
};

// An ad network that really runs here: loads and shows take the configured time on a thread of
// its own, and a shown ad ends with the configured outcome. It draws nothing; the loading
// overlay stands in for the ad on screen.
class LocalAdNetwork : public AdNetwork {
 public:
  static constexpr const char* kConfigFileName = "ad_network.json";

  explicit LocalAdNetwork(LocalAdConfig config);
  ~LocalAdNetwork() override;

  std::string_view label() const override { return "local"; }
  void initialize(Done done) override;
  void load(AdFormat format, LoadDone done) override;
  bool isLoaded(AdFormat format) const override;
  void show(AdFormat format, AdShowEvents events) override;
  void setBannerVisible(bool visible) override;
  bool isBannerVisible() const override;
  AdBannerSize bannerSize() const override;

 private:
  LocalAdConfig config_;
  mutable std::mutex mutex_;
  std::array<bool, 4> loaded_{};
  bool bannerVisible_ = false;
  DelayedWorker worker_;  // last: stops before the state it touches goes
};

}  // namespace engine
