#pragma once

#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/ads/AdNetwork.h"

namespace engine {

// An ad network a test drives: it fills what the test says, answers loads at once, and keeps a
// shown ad on screen until the test finishes it with the scripted outcome, on the test's thread
// or on a thread of its own.
class ScriptedAdNetwork : public AdNetwork {
 public:
  explicit ScriptedAdNetwork(std::string label = "scripted") : label_(std::move(label)) {}

  std::string_view label() const override { return label_; }
  void initialize(const AdInitOptions& options, Done done) override;
  bool isInitialized() const override;
  void setVolume(float volume) override;
  void load(AdFormat format, LoadDone done) override;
  bool isLoaded(AdFormat format) const override;
  void show(AdFormat format, AdShowEvents events) override;
  void setBannerVisible(bool visible) override;
  bool isBannerVisible() const override;
  AdBannerSize bannerSize() const override;

  // Loads of the format succeed from now on (and a loaded ad is there at once when `now`).
  void setFill(AdFormat format, bool fill, bool now = true);
  // How the next shown ad of the format ends (default: completed).
  void setNextOutcome(AdFormat format, AdOutcome outcome);
  // Ends the ad on screen with its outcome; false when none is on screen.
  bool finishShow();
  bool finishShowOnThread();
  bool isShowing() const;

  int loads(AdFormat format) const;
  int shows(AdFormat format) const;
  int initializations() const;
  // With false, `initialize` never finishes, as a network that cannot start.
  void setInitializes(bool initializes) { initializes_ = initializes; }
  AdInitOptions initOptions() const;
  float volume() const;
  void setBannerSize(AdBannerSize size) { bannerSize_ = size; }

 private:
  struct Showing {
    AdFormat format = AdFormat::Interstitial;
    AdOutcome outcome = AdOutcome::Completed;
    AdShowEvents events;
  };
  static size_t at(AdFormat format) { return static_cast<size_t>(format); }
  bool takeShowing(Showing& out);
  static void deliver(const Showing& showing);

  std::string label_;
  mutable std::mutex mutex_;
  bool initializes_ = true;
  bool initialized_ = false;
  AdInitOptions initOptions_;
  float volume_ = 1;
  std::array<bool, 4> fill_{};
  std::array<bool, 4> loaded_{};
  std::array<AdOutcome, 4> outcome_{};
  std::array<int, 4> loads_{};
  std::array<int, 4> shows_{};
  int initializations_ = 0;
  bool bannerVisible_ = false;
  AdBannerSize bannerSize_{540, 84};
  std::vector<Showing> showing_;
};

}  // namespace engine
