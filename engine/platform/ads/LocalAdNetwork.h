#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>

#include "engine/platform/ads/AdNetwork.h"
#include "engine/platform/ads/AdScreen.h"
#include "engine/platform/ads/DelayedWorker.h"

namespace engine {

// What a local network serves, read from a JSON file in the data folder. The top level is the
// first network; "videoNetwork" holds the video network in the same shape, its "interstitial"
// being the default placement and its "rewarded" the placement "rewardedVideo":
//   { "initSeconds": 0, "loadSeconds": 0.5, "showSeconds": 5,
//     "interstitial": { "fill": true },
//     "rewarded": { "fillRate": 0.5, "outcome": "completed" | "skipped" | "failed" },
//     "rewardedInterstitial": { "fill": false, "outcome": "completed" },
//     "banner": { "fill": true, "width": 540, "height": 84 },
//     "videoNetwork": { "interstitial": { "fill": true }, "rewarded": { "fill": true } } }
// "fill": true is "fillRate": 1. Without the file nothing fills, so the game never waits on an ad.
struct LocalAdConfig {
  static constexpr const char* kVideoNetworkSection = "videoNetwork";
  // The longest delay the file may set; a longer one (or a negative one) keeps the default.
  static constexpr double kMaxSeconds = 300;

  struct Slot {
    double fillRate = 0;  // chance that a load fills, 0 to 1
    AdOutcome outcome = AdOutcome::Completed;
  };
  double initSeconds = 0;
  double loadSeconds = 0.2;
  double showSeconds = 5;
  std::array<Slot, 4> slots{};  // by AdFormat
  AdBannerSize bannerSize{540, 84};

  Slot& slot(AdFormat format) { return slots[static_cast<size_t>(format)]; }
  const Slot& slot(AdFormat format) const { return slots[static_cast<size_t>(format)]; }

  // The top level of the file, or its object `section`. The defaults (no fill) when the file
  // or the section is missing; a broken file is logged and fills nothing.
  static LocalAdConfig load(const std::filesystem::path& file, std::string_view section = {});
};

// An ad network that really runs here: loads take the configured time on a thread of its own
// and fill at the configured rate. With a screen, a shown ad is drawn and ends as the player
// ends it; without one (headless) it ends with the configured outcome after `showSeconds`.
// Either way the ad's events come from the network's thread.
class LocalAdNetwork : public AdNetwork {
 public:
  static constexpr const char* kConfigFileName = "ad_network.json";

  explicit LocalAdNetwork(std::string name, LocalAdConfig config, AdScreen* screen = nullptr,
                          uint32_t seed = std::random_device{}());
  ~LocalAdNetwork() override;

  std::string_view label() const override { return name_; }
  void initialize(const AdInitOptions& options, Done done) override;
  bool isInitialized() const override;
  void setVolume(float volume) override;
  void load(AdFormat format, LoadDone done) override;
  bool isLoaded(AdFormat format) const override;
  void show(AdFormat format, AdShowEvents events) override;
  void setBannerVisible(bool visible) override;
  bool isBannerVisible() const override;
  AdBannerSize bannerSize() const override;

 private:
  std::string name_;
  LocalAdConfig config_;
  AdScreen* screen_;
  mutable std::mutex mutex_;
  std::mt19937 random_;
  std::array<bool, 4> loaded_{};
  bool initialized_ = false;
  bool bannerVisible_ = false;
  float volume_ = 1;
  // Read by a drawn ad's end, which may come after this network is gone.
  std::shared_ptr<LocalAdNetwork*> self_ = std::make_shared<LocalAdNetwork*>(this);
  DelayedWorker worker_;  // last: stops before the state it touches goes
};

}  // namespace engine
