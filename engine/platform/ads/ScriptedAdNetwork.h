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
  std::string_view label() const override { return "scripted"; }
  void initialize(Done done) override;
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

  mutable std::mutex mutex_;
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
