#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/net/Web.h"
#include "engine/platform/analytics/LocalAnalytics.h"
#include "engine/platform/screen/Screen.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRegistration.h"
#include "src/data/GameConfig.h"
#include "src/online/BackendRegistration.h"
#include "src/online/BackendSettings.h"
#include "src/online/BannerAds.h"
#include "src/online/FrcUpdt.h"
#include "src/online/GSHelper.h"
#include "src/online/GSRestAPI.h"
#include "tests/data/support/DataFixture.h"
#include "tests/support/StepUntil.h"

namespace game::testing {

inline constexpr double kFrame = 1.0 / 60.0;

// The game's side of a backend test: a world with its data folder, preference store, link
// opener, analytics record and UI routing, and the backend types registered as the game does.
class BackendTest : public ::testing::Test {
 protected:
  BackendTest() {
    auto& services = engine::Services::of(world);
    services.files.setDataFolder(dir.path());
    auto links = std::make_unique<engine::LocalUrlOpener>();
    opener = links.get();
    services.links = std::move(links);
    auto analytics = std::make_unique<engine::LocalAnalytics>(dir.path() / "events.jsonl");
    events = analytics.get();
    services.analytics = std::move(analytics);
    openStores(world, dir);
    engine::Screen::of(world).setSize(540, 960);
    engine::EventSystem::of(world);
    engine::ScriptedInput::of(world);
    engine::registerUiComponents(world.system<engine::ComponentRegistry>(), world);
    registerBackendServices(world);
    resetRun();
  }
  ~BackendTest() override {
    resetRun();
    GameConfig::resetToDefaults();
  }
  static void resetRun() {
    BannerAds::ResetForTests();
    FrcUpdt::ResetForTests();
    GSHelper::ResetForTests();
    GSRestAPI::Instance = nullptr;
  }

  // Settings for a made-up backend (nothing is ever sent to it: tests use the fake transport).
  void writeSettings(const std::string& stage = "LIVE") {
    std::ofstream(dir.path() / BackendSettings::kFileName)
        << R"({"domain":"games.example.org","api_key":"AbCdEf123456","credential":"cr",)"
        << R"("credential_secret":"0123456789abcdef0123456789abcdef","stage":")" << stage
        << R"(","backupServerUrl":"https://files.example.org/cdn"})";
  }
  engine::FakeWebTransport& fake() { return engine::Web::of(world).useFakeTransport(); }
  // A client exists, so requests go out at once.
  GSRestAPI& client() {
    if (!GSRestAPI::Instance) world.createObject("GSRestAPI")->addComponent<GSRestAPI>();
    return *GSRestAPI::Instance;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  // Steps until `done`, for answers from the local backend's threads.
  template <class Pred>
  bool until(Pred done, double seconds = 10) {
    return testsupport::stepUntil(world, done, seconds, kFrame);
  }
  size_t designEvents(const std::string& name) const {
    size_t n = 0;
    for (const auto& e : events->events())
      n += e.value("event", "") == "design" && e.value("name", "") == name;
    return n;
  }

  TempDir dir;
  engine::World world;
  engine::LocalUrlOpener* opener = nullptr;
  engine::LocalAnalytics* events = nullptr;
};

}  // namespace game::testing
