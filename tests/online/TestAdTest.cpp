/*
 * Plays the drawn test ads and the drawn banner as a player would: the ad manager gets ads from
 * local networks, the ad screen draws them into the world, and scripted taps on the drawn buttons
 * lead to the outcome callbacks. The fixture installs the services first and the manager last,
 * then waits for a rewarded ad, so a test body can show one straight away. The networks run
 * threads of their own, so the tests wait for outcomes by polling and do not count frames. The
 * banner test builds its own world, because it needs a different network configuration.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/ads/LocalAdNetwork.h"
#include "engine/platform/screen/Screen.h"
#include "engine/runtime/TestAdScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "tests/online/AdsTestWorld.h"

namespace game {
namespace {

using engine::AdFormat;
using testing::Calls;

// Where a UI object is drawn, in screen pixels; none when it is on no canvas.
std::optional<engine::Rect> shownAt(const engine::GameObject& object) {
  engine::RectPlacement placement;
  engine::Canvas* canvas = nullptr;
  // An object without a placement and one placed on no canvas give the same empty answer, so
  // callers need a single check before using the rectangle.
  if (!engine::placementOf(object.transform(), placement, &canvas) || canvas == nullptr)
    return std::nullopt;
  return engine::screenBounds(placement, canvas->canvasToScreen());
}

// The ad manager over the local networks with the test ad drawn in the world, as in the
// window; the player presses the ad's buttons with scripted taps.
class TestAdTest : public ::testing::Test {
 protected:
  // The networks receive a raw pointer to the ad screen, so the screen has to exist before them
  // and stay in place while they are in use. The manager is added once both networks are set. If
  // the last wait fails, the fatal assertion in SetUp keeps the test body from running.
  void SetUp() override {
    engine::Screen::of(ui.world).setSize(540, 960);
    engine::EventSystem::of(ui.world);
    auto& services = engine::Services::of(ui.world);
    services.adScreen = std::make_unique<engine::TestAdScreen>(ui.world);
    engine::LocalAdConfig config;
    config.loadSeconds = 0;
    // The countdown texts expected below, such as "Ends in 3 s", follow from this length.
    config.showSeconds = 3;
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) config.slot(f).fillRate = 1;
    services.ads =
        std::make_unique<engine::LocalAdNetwork>("first network", config, services.adScreen.get());
    services.videoAds = std::make_unique<engine::LocalAdNetwork>(
        "video network", engine::LocalAdConfig{}, services.adScreen.get());
    manager = ui.world.createObject("Ads")->addComponent<AdsManager>();
    ASSERT_TRUE(until([&] { return services.ads->isLoaded(AdFormat::Rewarded); }));
  }
  // The configuration is static, so values changed during a test would otherwise carry over into
  // the next one.
  void TearDown() override { GameConfig::resetToDefaults(); }

  // Runs frames (with the networks' threads going on) until `done`; false after 10 s.
  bool until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the first frame and before the deadline, so one that already
    // holds runs no frame at all.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      ui.frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  engine::Button* button(const std::string& name) {
    std::vector<engine::Button*> found;
    ui.world.findObjectsOfType(found);
    for (auto* b : found)
      if (b->gameObject().name() == name) return b;
    return nullptr;
  }
  // The Close button stands for the whole ad here: the ad counts as shown while a button of that
  // name is found.
  bool adOnScreen() { return button("Close") != nullptr; }
  // Only schedules the tap for the next frame; nothing is pressed until the caller runs frames.
  // The assertions leave this helper alone, so after a failure the calling test still goes on.
  void press(const std::string& name) {
    engine::Button* target = button(name);
    ASSERT_NE(target, nullptr) << name;
    const auto bounds = shownAt(target->gameObject());
    ASSERT_TRUE(bounds) << name;
    engine::ScriptedInput::of(ui.world).tap(ui.world.time().frameCount + 1, bounds->center());
  }
  std::string countdown() {
    // No panel and a panel without a countdown text both read as an empty string, so a comparison
    // fails with a message and no null pointer is followed.
    std::vector<engine::TestAdPanel*> panels;
    ui.world.findObjectsOfType(panels);
    return panels.empty() || !panels[0]->countdown ? "" : panels[0]->countdown->text;
  }

  testing::OverlayWorld ui;
  AdsManager* manager = nullptr;
  Calls calls;
};

TEST_F(TestAdTest, EachButtonOfARewardedTestAdGivesItsOutcome) {
  struct Case {
    const char* button;
    const char* expected;
  };
  for (Case c : {Case{"Close", "skip"}, Case{"Finish", "success"}, Case{"Fail", "fail"}}) {
    // A fresh record for each case: comparing the whole list with one entry also catches a wrong
    // callback that came before the expected one.
    Calls seen;
    manager->ShowRewardedAd(seen.note("success"), seen.note("fail"), seen.note("skip"));
    // No frame has run since the call, so the ad must be drawn within ShowRewardedAd itself.
    ASSERT_TRUE(adOnScreen()) << c.button;
    ui.frame();
    EXPECT_EQ(countdown(), "Ends in 3 s");
    press(c.button);
    ASSERT_TRUE(until([&] { return !seen.seen.empty(); })) << c.button;
    EXPECT_EQ(seen.seen, (std::vector<std::string>{c.expected})) << c.button;
    ui.run(0.1);
    EXPECT_FALSE(adOnScreen()) << "the ad goes with its outcome";
    ASSERT_TRUE(until([&] {
      return engine::Services::of(ui.world).ads->isLoaded(AdFormat::Rewarded);
    }));  // the next video loads after each close
  }
}

TEST_F(TestAdTest, ATestAdLeftAloneRunsToItsEndAndAnInterstitialClosesWhateverIsPressed) {
  manager->ShowRewardedAd(calls.note("success"), calls.note("fail"), calls.note("skip"));
  // With 1.5 s of the 3 s gone, 1.5 s remain and the text says 2, so the countdown does not cut
  // off the fraction.
  ui.run(1.5);
  EXPECT_EQ(countdown(), "Ends in 2 s");
  // Nothing is pressed, and running out of time counts as a success, just as Finish does.
  ASSERT_TRUE(until([&] { return !calls.seen.empty(); }));
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"success"}));

  ui.frame(6);
  Calls gate;
  manager->ShowAdsAndLoading(true, gate.shown(), gate.note("closed"));
  // The shown callback has to come inside the call, as no frame has run yet.
  ASSERT_EQ(gate.seen, (std::vector<std::string>{"shown"}));
  press("Close");
  // Two entries, because "shown" is already recorded. Close means a skip on a rewarded ad, but
  // here it just leads to "closed".
  ASSERT_TRUE(until([&] { return gate.seen.size() == 2; }));
  EXPECT_EQ(gate.seen.back(), "closed");
}

// The local network's banner drawn in the window: a strip along the bottom edge, as tall as the
// banner's shape makes it at the window's width, gone when the ad manager hides it.
TEST(TestBanner, TheShownBannerIsAStripAlongTheBottomUntilHidden) {
  testing::OverlayWorld ui;
  engine::Screen::of(ui.world).setSize(720, 1280);
  auto& services = engine::Services::of(ui.world);
  services.adScreen = std::make_unique<engine::TestAdScreen>(ui.world);
  engine::LocalAdConfig config;
  config.loadSeconds = 0;
  config.slot(AdFormat::Banner).fillRate = 1;
  // Narrower than the 720 pixel window on purpose, so the strip has to be scaled: 84 * 720 / 540
  // gives a height of 112.
  config.bannerSize = {540, 84};
  services.ads =
      std::make_unique<engine::LocalAdNetwork>("first network", config, services.adScreen.get());
  services.videoAds = std::make_unique<engine::LocalAdNetwork>(
      "video network", engine::LocalAdConfig{}, services.adScreen.get());
  auto* manager = ui.world.createObject("Ads")->addComponent<AdsManager>();
  // Looked up anew at each use, since the strip is not there before the load or while hidden, and
  // a kept pointer might not outlast a hide.
  const auto strip = [&]() -> engine::GameObject* { return ui.world.find("TestBanner/Strip"); };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (strip() == nullptr && std::chrono::steady_clock::now() < deadline) {
    ui.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_NE(strip(), nullptr) << "the ad manager shows the banner once it has loaded";
  ui.frame();
  const auto shown = shownAt(*strip());
  ASSERT_TRUE(shown);
  const engine::Rect box = *shown;
  EXPECT_NEAR(box.width, 720, 1) << "full width";
  EXPECT_NEAR(box.height, 720 * 84.0 / 540, 1) << "the banner's shape";
  // Accepts the bottom edge whichever way y runs: the strip starts at 0, or it ends at 1280.
  const bool atBottom = std::abs(box.y) < 1 || std::abs(box.y + box.height - 1280) < 1;
  EXPECT_TRUE(atBottom) << box.y;
  // The text names the network that supplied the banner, which tells it apart from the video
  // network.
  EXPECT_NE(strip()->getComponentInChildren<engine::Text>()->text.find("first network"),
            std::string::npos);

  manager->hideBannerView(true);
  ui.frame();
  EXPECT_EQ(ui.world.find("TestBanner"), nullptr) << "hidden, it is gone";
  manager->showBannerView();
  ui.frame();
  EXPECT_NE(strip(), nullptr) << "and back when shown again";
}

TEST_F(TestAdTest, TheAdsButtonsStayOnAWindowOfAnyShape) {
  engine::Screen& screen = engine::Screen::of(ui.world);
  struct Size {
    int w, h;
  };
  for (Size size : {Size{540, 960}, Size{960, 540}, Size{1024, 768}, Size{1080, 2340}}) {
    // The same world is resized between ads, so each new ad must be laid out for the current size
    // and not for the one set in SetUp.
    screen.setSize(size.w, size.h);
    Calls seen;
    manager->ShowRewardedAd(seen.note("success"), seen.note("fail"), seen.note("skip"));
    ASSERT_TRUE(adOnScreen()) << size.w << "x" << size.h;
    ui.frame();
    for (const char* name : {"Close", "Finish", "Fail"}) {
      const auto shown = shownAt(button(name)->gameObject());
      ASSERT_TRUE(shown) << name;
      const engine::Rect r = *shown;
      // Touching an edge is allowed; a button fails only when part of it lies outside the window.
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= size.w && r.y + r.height <= size.h)
          << name << " at " << r.x << "," << r.y << " on " << size.w << "x" << size.h;
    }
    press("Close");
    ASSERT_TRUE(until([&] { return !seen.seen.empty(); }));
    ui.run(0.1);
    // The next size needs a loaded ad again, so the round does not end before one is there.
    ASSERT_TRUE(
        until([&] { return engine::Services::of(ui.world).ads->isLoaded(AdFormat::Rewarded); }));
  }
}

}  // namespace
}  // namespace game
