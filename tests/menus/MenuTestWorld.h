#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/ads/ScriptedAdNetwork.h"
#include "engine/platform/analytics/LocalAnalytics.h"
#include "engine/runtime/Engine.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Text.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/data/PrefsSystem.h"
#include "src/online/AdsManager.h"
#include "src/ui/ToastManager.h"
#include "tests/support/ScratchFolder.h"

namespace game::testing {

inline constexpr double kFrame = 1.0 / 60.0;

// The game as the program sets it up, headless, over a scripted ad network and a local
// analytics record, in a data folder of its own.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioManager2::ResetForTests();
    ToastManager::ResetForTests();
    auto network = std::make_unique<engine::ScriptedAdNetwork>();
    ads = network.get();
    engine.services().ads = std::move(network);
    auto analytics = std::make_unique<engine::LocalAnalytics>(folder / "events.jsonl");
    events = analytics.get();
    engine.services().analytics = std::move(analytics);
    app::setUpGame(engine);
  }
  void TearDown() override {
    GameConfig::resetToDefaults();
    for (const std::string& line : problems.lines()) {
      bool expected = false;
      for (const std::string& allowed : expectedProblems)
        expected = expected || line.find(allowed) != std::string::npos;
      if (!expected) ADD_FAILURE() << "logged: " << line;
    }
  }

  engine::EngineOptions options() {
    engine::EngineOptions o;
    o.dataDir = folder;
    return o;
  }

  engine::World& world() { return engine.world(); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.step(kFrame);
  }
  // The scenes switched to, in order.
  std::vector<std::string> switches() {
    if (!watching_) {
      watching_ = true;
      world().scenes().sceneLoaded.add(
          [this](const std::string& name) { loaded_.push_back(name); });
    }
    return loaded_;
  }
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  // The run, the sound manager and the ad manager, as a menu scene holds them.
  LevelController& makeRun() {
    const auto holder = engine::SceneLoader(world()).build(
        nlohmann::json::parse(R"({"name": "LevelController", "components": [
            {"type": "LevelController", "songData": "res:SongData"}]})"),
        "run");
    LevelController* run = holder.at(0)->getComponent<LevelController>();
    world().createObject("AudioManager")->addComponent<engine::AudioSource>();
    world().find("AudioManager")->addComponent<AudioManager2>();
    manager = world().createObject("AdsManager")->addComponent<AdsManager>();
    frames(2);
    return *run;
  }
  engine::Text* makeText(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* o =
        world().createObject(name, parent != nullptr ? &parent->transform() : nullptr);
    return o->addComponent<engine::Text>();
  }
  size_t designEvents(const std::string& name) const {
    size_t n = 0;
    for (const auto& e : events->events())
      if (e.value("event", "") == "design" && e.value("name", "") == name) ++n;
    return n;
  }
  // Whether any text of the world, shown or not, reads `text` (a toast, say).
  bool toastShown(const std::string& text) {
    std::vector<engine::Text*> texts;
    world().findObjectsOfType(texts, true);
    for (engine::Text* t : texts)
      if (t->text == text) return true;
    return false;
  }
  // A scene file with nothing in it, registered under `name`, so a switch can be seen
  // without building the real scene.
  void stubScene(const std::string& name) {
    const auto file = folder / (name + ".json");
    std::ofstream(file) << R"({"name": ")" << name << R"(", "objects": []})";
    world().scenes().registerScene(name, file.string());
  }

  testsupport::TestFolder scratch;
  std::filesystem::path folder = scratch.path();
  engine::LogCapture problems{spdlog::level::warn};
  // Warnings a test brings about on purpose.
  std::vector<std::string> expectedProblems;
  engine::LogCapture log;
  engine::Engine engine{options()};
  engine::ScriptedAdNetwork* ads = nullptr;
  engine::LocalAnalytics* events = nullptr;
  AdsManager* manager = nullptr;

 private:
  bool watching_ = false;
  std::vector<std::string> loaded_;
};

}  // namespace game::testing
