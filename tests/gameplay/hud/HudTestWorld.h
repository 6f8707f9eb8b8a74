#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioHub.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/ads/ScriptedAdNetwork.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/TemplateRegistration.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/gameplay/hud/GameUI.h"
#include "src/gameplay/session/GameController.h"
#include "src/online/AdsManager.h"
#include "src/ui/AlphaLoading.h"
#include "tests/data/support/DataFixture.h"

namespace game::hudtest {

inline constexpr double kFrame = 1.0 / 60.0;

// A play scene reduced to what the HUD and the closing screens talk to: a run on a small
// catalogue (current song "w1s0", singer "Ca sĩ w1s0"), the per-scene hub, a play session whose
// own frame loop is switched off so a test sets its counters, and a GameUI with a score line.
// Sounds play on the null device from the game's own resources.
struct HudWorld {
  testing::TempDir dir;
  engine::AudioSystem audio{true};
  engine::World world;
  LevelController* run = nullptr;
  GameStatic* hub = nullptr;
  GameController* controller = nullptr;
  GameUI* ui = nullptr;
  engine::ScriptedAdNetwork* ads = nullptr;

  HudWorld() {
    AudioManager2::ResetForTests();
    world.system<engine::AudioHub>().audio = &audio;
    world.addPhaseHook(engine::Phase::Render,
                       [this] { audio.update(world.time().unscaledDeltaTime); });
    testing::openStores(world, dir);
    auto& services = engine::Services::of(world);
    services.resources = std::make_unique<engine::Resources>(
        std::filesystem::path(RHYTHM_SOURCE_DIR) / "content" / "resources");
    engine::registerAudioResources(*services.resources);
    engine::registerTemplateResources(*services.resources);
    // The loading overlay that ads start is built from its template.
    engine::registerUiComponents(world.system<engine::ComponentRegistry>(), world);
    registerAlphaLoading(world);

    run = testing::makeLevelController(world, testing::makeCatalogue({2, 2}));
    run->StartGame(GameMode::FreePlay, "w1s0", false);
    hub = world.createObject("GameStatic")->addComponent<GameStatic>();
    hub->currentScreen = ScreenType::GAME_SCREEN;
    controller = world.createObject("Controller")->addComponent<GameController>();
    // The session is driven by the test, not by its own first frame and frame loop.
    controller->setEnabled(false);
    engine::GameObject* hud = world.createObject("HUD");
    ui = hud->addComponent<GameUI>();
    ui->textInfo = world.createObject("ScoreLine", &hud->transform())->addComponent<engine::Text>();
    controller->gameUI = ui;
  }

  // An ad manager on a scripted network; the rewarded interstitial is loaded when `filled`.
  AdsManager* addAds(bool rewardedInterstitial) {
    auto network = std::make_unique<engine::ScriptedAdNetwork>();
    ads = network.get();
    ads->setFill(engine::AdFormat::Interstitial, true);
    ads->setFill(engine::AdFormat::Rewarded, true);
    ads->setFill(engine::AdFormat::RewardedInterstitial, rewardedInterstitial);
    engine::Services::of(world).ads = std::move(network);
    AdsManager* manager = world.createObject("AdsManager")->addComponent<AdsManager>();
    step(3);
    return manager;
  }

  engine::GameObject* object(const std::string& name, engine::GameObject* parent = nullptr,
                             bool active = true) {
    engine::GameObject* made =
        world.createObject(name, parent != nullptr ? &parent->transform() : nullptr);
    made->setActive(active);
    return made;
  }

  void step(int frames = 1, double dt = kFrame) {
    for (int i = 0; i < frames; ++i) world.step(dt);
  }
  // Steps whole frames until `seconds` of real time have gone by.
  void runFor(double seconds, double dt = kFrame) {
    const int frames = static_cast<int>(seconds / dt + 0.5);
    step(frames, dt);
  }
};

}  // namespace game::hudtest
