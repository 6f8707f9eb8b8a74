#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ads/ScriptedAdNetwork.h"
#include "engine/platform/analytics/LocalAnalytics.h"
#include "engine/ui/Image.h"
#include "src/data/GameConfig.h"
#include "src/online/AdsManager.h"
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

// The manager over a scripted network, with the game's overlay and a local analytics record.
class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& services = engine::Services::of(ui.world);
    auto network = std::make_unique<engine::ScriptedAdNetwork>();
    ads = network.get();
    services.ads = std::move(network);
    auto analytics = std::make_unique<engine::LocalAnalytics>(dir.path() / "events.jsonl");
    events = analytics.get();
    services.analytics = std::move(analytics);
  }
  void TearDown() override { GameConfig::resetToDefaults(); }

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
  size_t adEvents(const std::string& action, const std::string& type) const {
    size_t n = 0;
    for (const auto& e : events->events())
      if (e.value("event", "") == "ad" && e.value("action", "") == action &&
          e.value("adType", "") == type)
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
  engine::ScriptedAdNetwork* ads = nullptr;
  engine::LocalAnalytics* events = nullptr;
  AdsManager* manager = nullptr;
  Calls calls;
};

}  // namespace game::testing
