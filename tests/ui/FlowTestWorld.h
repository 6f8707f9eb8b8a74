/*
 * Gives screen-flow tests a fixture with a whole engine that renders nothing and moves only when
 * stepped. The constructor clears static state, registers the game's components, installs a
 * scripted ad network and replaces scene building with a counter. Tests then add the parts they
 * need through the helpers, advance time with frame and run, and read the outcome from `loads`,
 * the log or the overlay's text.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ads/ScriptedAdNetwork.h"
#include "engine/runtime/Engine.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "src/audio/AudioManager2.h"
#include "src/audio/SoundRegistration.h"
#include "src/data/DataComponents.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/data/SongData.h"
#include "src/data/packs/AssetDeliveryDownload.h"
#include "src/online/AdsManager.h"
#include "src/ui/AlphaLoading.h"
#include "src/ui/ScreenFlowRegistration.h"
#include "src/ui/Toast.h"
#include "src/ui/ToastManager.h"
#include "tests/support/ScratchFolder.h"

namespace game::testing {

inline constexpr double kFlowFrame = 1.0 / 60.0;

// A headless engine with the game's content and the screen-flow registrations. Scene loads
// are counted by name instead of built, so a transition's outcome reads as `loads`.
class FlowTest : public ::testing::Test {
 protected:
  FlowTest() {
    // These classes keep static state that outlives a world, so leftovers of an earlier test must
    // go before the new world is set up.
    AudioManager2::ResetForTests();
    ToastManager::ResetForTests();
    AssetDeliveryDownload::ResetForTests();
    auto& registry = world().system<engine::ComponentRegistry>();
    registerDataComponents(registry);
    registerSoundComponents(registry);
    registerAdsManager(registry);
    registerAlphaLoading(world());
    registerScreenFlow(world());
    auto network = std::make_unique<engine::ScriptedAdNetwork>();
    // Taken before the move below, which hands ownership to the engine's services; the pointer is
    // valid only while they keep this network.
    ads = network.get();
    engine::Services::of(world()).ads = std::move(network);
    for (const char* name : {"Target", "Game", "Home"}) world().scenes().registerScene(name, "-");
    world().scenes().setBuilder(
        [this](engine::World&, const std::string& name, const std::string&) {
          // operator[] starts an unseen name at 0, so its first load counts as 1.
          ++loads[name];
          return true;
        });
  }
  // The configuration is global, so a test's changes would otherwise reach the next one.
  ~FlowTest() override { GameConfig::resetToDefaults(); }

  // Static because it runs in the initialiser of `engine`, before the fixture is fully
  // constructed.
  static engine::EngineOptions options() {
    engine::EngineOptions o;
    o.dataDir = testsupport::processFolder("scratch", "flow");
    o.render = false;
    return o;
  }

  engine::World& world() { return engine.world(); }
  void frame(double dt = kFlowFrame) { engine.step(dt); }
  void run(double seconds) {
    // Runs whole frames, rounding up. The 1e-9 absorbs the error of adding 1/60 repeatedly: a sum
    // just under 0.5 would otherwise turn 30 frames into 31.
    for (double t = 0; t < seconds - 1e-9; t += kFlowFrame) frame();
  }
  int totalLoads() const {
    int n = 0;
    for (const auto& [name, count] : loads) n += count;
    return n;
  }

  // The ad manager over the scripted network, past its start-up pacing for menu transitions.
  AdsManager& startAds(bool fill) {
    // Set before the manager exists, so its first request already meets the chosen answer.
    ads->setFill(engine::AdFormat::Interstitial, fill);
    auto* manager = world().createObject("Ads")->addComponent<AdsManager>();
    for (int i = 0; i < 3; ++i) frame();
    frame(61);  // the non-main interstitial waits a minute after start-up
    return *manager;
  }

  LevelController& makeRun() {
    world().beginBuild();
    auto* level = world().createObject("LevelController")->addComponent<LevelController>();
    auto data = std::make_shared<SongData>();
    for (const char* id : {"first", "second"}) {
      auto song = std::make_shared<Song>();
      song->id = id;
      song->week = 1;
      song->authoredWeek = 1;
      data->listSong.push_back(song);
    }
    // Assigned before endBuild, so the controller has its songs when the build closes.
    level->songData = data;
    world().endBuild();
    return *level;
  }

  ToastHolder& makeToastHolder() {
    auto* canvas = world().createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    auto* holder = world().createObject("Toasts", &canvas->transform());
    holder->transform().isRect = true;
    return *holder->addComponent<ToastHolder>();
  }

  std::string overlayText() {
    // Asked first because Instance would create an overlay and change what is being observed. The
    // bracketed replies keep a missing overlay or label apart from an empty text.
    if (!AlphaLoading::HasInstance()) return "(no overlay)";
    engine::Text* text = AlphaLoading::Instance()->loadingText.get();
    return text ? text->text : "(no text)";
  }

  // Members are built in this order, so the capture is running before the engine starts and is
  // destroyed after it.
  engine::LogCapture log;
  testsupport::TestFolder dir;
  engine::Engine engine{options()};
  engine::ScriptedAdNetwork* ads = nullptr;
  std::map<std::string, int> loads;
};

}  // namespace game::testing
