#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ads/ScriptedAdNetwork.h"
#include "engine/platform/analytics/LocalAnalytics.h"
#include "engine/ui/Image.h"
#include "src/data/DataHooks.h"
#include "src/data/GameConfig.h"
#include "src/online/AdsManager.h"
#include "src/online/BannerArea.h"
#include "src/ui/AlphaLoading.h"
#include "tests/data/support/DataFixture.h"
#include "tests/ui/OverlayTestWorld.h"

namespace game::testing {

// What the caller of an ad request saw, in order.
struct Calls {
  std::vector<std::string> seen;
  AdsManager::Callback note(std::string what) {
    return [this, what = std::move(what)] { seen.push_back(what); };
  }
  AdsManager::ShownCallback shown() {
    return [this](bool shown) { seen.push_back(shown ? "shown" : "not shown"); };
  }
};

// A scripted network that also tells the test when the banner is shown or hidden.
struct JournalAdNetwork : engine::ScriptedAdNetwork {
  using engine::ScriptedAdNetwork::ScriptedAdNetwork;
  std::function<void(bool visible)> onBanner;
  void setBannerVisible(bool visible) override {
    if (onBanner) onBanner(visible);
    engine::ScriptedAdNetwork::setBannerVisible(visible);
  }
};

// The manager over two scripted networks, with the game's overlay and a local analytics record.
class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& services = engine::Services::of(ui.world);
    auto network = std::make_unique<JournalAdNetwork>("first");
    ads = network.get();
    services.ads = std::move(network);
    auto videoNetwork = std::make_unique<engine::ScriptedAdNetwork>("video");
    video = videoNetwork.get();
    services.videoAds = std::move(videoNetwork);
    auto analytics = std::make_unique<engine::LocalAnalytics>(dir.path() / "events.jsonl");
    events = analytics.get();
    services.analytics = std::move(analytics);
  }
  void TearDown() override {
    GameConfig::resetToDefaults();
    BannerArea::heightDevideWidth = 0;
  }

  // From now on `calls` also notes "banner shown" and "overlay ended" where they happen.
  void journalBannerAndOverlay() {
    ads->onBanner = [this](bool visible) {
      if (visible) calls.seen.push_back("banner shown");
    };
    auto& hooks = ui.world.system<DataHooks>();
    hooks.endLoadingOverlay = [this, end = hooks.endLoadingOverlay] {
      calls.seen.push_back("overlay ended");
      if (end) end();
    };
  }

  // Creates the manager and lets the network's start-up and first loads reach it.
  AdsManager& startManager() {
    manager = ui.world.createObject("Ads")->addComponent<AdsManager>();
    frames(3);
    return *manager;
  }
  // Real time passes in one frame; game time moves at most its clamp.
  void wait(double seconds) { ui.frame(seconds); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) ui.frame();
  }
  bool overlayShown() {
    return AlphaLoading::HasInstance() && AlphaLoading::Instance()->bg->color.a > 0.5f;
  }
  // Ad events of the action and type; of one network label ("admob", "unity") when given.
  size_t adEvents(const std::string& action, const std::string& type,
                  const std::string& network = "") const {
    size_t n = 0;
    for (const auto& e : events->events())
      if (e.value("event", "") == "ad" && e.value("action", "") == action &&
          e.value("adType", "") == type && (network.empty() || e.value("network", "") == network))
        ++n;
    return n;
  }
  size_t designEvents(const std::string& name) const {
    size_t n = 0;
    for (const auto& e : events->events())
      if (e.value("event", "") == "design" && e.value("name", "") == name) ++n;
    return n;
  }

  TempDir dir;
  OverlayWorld ui;
  JournalAdNetwork* ads = nullptr;             // the first network
  engine::ScriptedAdNetwork* video = nullptr;  // the video network
  engine::LocalAnalytics* events = nullptr;
  AdsManager* manager = nullptr;
  Calls calls;
};

}  // namespace game::testing
