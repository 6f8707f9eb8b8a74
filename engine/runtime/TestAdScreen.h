#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/ads/AdScreen.h"

namespace engine {

class Text;

// The full-screen test ad of the local networks in the window: a labelled panel over
// everything, with the seconds left and Close (skipped), Finish (watched to the end) and Fail
// buttons. When the count reaches 0 the ad has run to its end. It survives scene changes, so an
// ad shown during a transition still ends.
class TestAdScreen : public AdScreen {
 public:
  static constexpr int kSortingOrder = 2000;  // above the loading overlay and toasts

  static constexpr int kBannerSortingOrder = 1500;  // over the scenes, under a full-screen ad

  explicit TestAdScreen(World& world) : world_(world) {}
  void present(const Request& request, Ended ended) override;
  // A labelled strip across the bottom, as tall as the banner's shape makes it at full width.
  void showBanner(const std::string& network, AdBannerSize size) override;
  void hideBanner() override;

 private:
  World& world_;
  Ref<GameObject> banner_;
};

// The live panel of one test ad; ends it once.
class TestAdPanel : public Component {
 public:
  Ref<Text> countdown;
  double secondsLeft = 0;

  void update() override;
  // Reports the outcome and takes the panel down; later calls do nothing.
  void end(AdOutcome outcome);
  void setEnded(AdScreen::Ended ended) { ended_ = std::move(ended); }

 private:
  void showSecondsLeft();
  AdScreen::Ended ended_;
  int shownSeconds_ = -1;
};

}  // namespace engine
