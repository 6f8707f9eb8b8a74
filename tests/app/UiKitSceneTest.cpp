/*
 * Runs the real engine on the "UiKit" scene and drives it with scripted taps, then reads the
 * result from the components and from which objects are active. Each test gets a fresh engine, set
 * up and settled before its body starts. Helpers find objects by path, tap them and step the
 * frames in which the tap takes effect. Two log captures run alongside: one turns warnings into
 * failures, the other is searched for expected lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/ui/tabs/CustomSelectOptionUI.h"
#include "src/ui/tabs/SelectMode.h"
#include "src/ui/tabs/TabHeader.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The UI kit showcase, built headless through the game's start-up registrations and used
// through taps on its own buttons.
class UiKitScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // The audio manager outlives a single test as static state, so it is reset before the game is
    // set up on this test's engine.
    game::AudioManager2::ResetForTests();
    app::setUpGame(engine);
    ASSERT_TRUE(world().scenes().loadSceneNow("UiKit"));
    frames(40);  // the first page and the title slide in first
  }
  // Runs while the engine still exists, so it covers engine construction, setup and the test body,
  // but not the engine's destruction. The failures are non-fatal, so every captured line is
  // listed.
  void TearDown() override {
    for (const std::string& line : problems.lines()) ADD_FAILURE() << "logged: " << line;
  }

  static engine::EngineOptions options() {
    engine::EngineOptions o;
    o.dataDir = testsupport::processFolder("scratch", "ui-kit", false);
    return o;
  }

  engine::World& world() { return engine.world(); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.step(kFrame);
  }
  // Inactive objects too: the root by name, then the children by path.
  engine::GameObject& object(const std::string& path) {
    // "UI/Tabs/TabMode" is split into the root "UI" and the child path "Tabs/TabMode". Without a
    // slash, as in "Disc", the whole path is the root's name and the child step is skipped.
    const size_t slash = path.find('/');
    engine::GameObject* found = world().find(path.substr(0, slash));
    if (found != nullptr && slash != std::string::npos) {
      engine::Transform* child = found->transform().find(path.substr(slash + 1));
      found = child ? &child->gameObject() : nullptr;
    }
    EXPECT_NE(found, nullptr) << path;
    // A missing path has already failed the test above. The placeholder object only gives the
    // caller a valid reference, so the remaining checks can still run and report.
    return found ? *found : *world().createObject("missing " + path);
  }
  template <typename T>
  T& component(const std::string& path) {
    T* found = object(path).getComponent<T>();
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  // A tap in the middle of a UI element, as a finger would do it; settles for a few frames.
  void tap(const std::string& path) {
    // The element needs an Image, whose screen rectangle gives the point to tap.
    const engine::Rect r = component<engine::Image>(path).screenRect();
    // The tap is booked for the coming frame, so nothing happens until frames() steps the engine.
    engine::ScriptedInput::of(world()).tap(world().time().frameCount + 1, r.center());
    frames(4);
  }
  // Joins the names of all active options, so two shown at once give "Easy+Hard" and none gives an
  // empty string. Comparing with a single name therefore also proves that the others are hidden.
  std::string shownOption(const std::string& row, const std::vector<std::string>& names) {
    std::string shown;
    for (const std::string& n : names)
      if (object(row + "/" + n).activeSelf()) shown += (shown.empty() ? "" : "+") + n;
    return shown;
  }

  // Both captures are declared before the engine, so they already listen while it is constructed
  // and are destroyed after it.
  engine::LogCapture problems{spdlog::level::warn};  // any warning fails the test
  engine::LogCapture log;
  engine::Engine engine{options()};
};

TEST_F(UiKitScene, PressingATabHeaderShowsItsPageAndColoursOnlyItsLabel) {
  const std::vector<std::string> tabs = {"TabMode", "TabMotion", "TabShow"};
  // The last 0 presses the tab that is already open, which must leave its page showing.
  for (int pressed : {1, 2, 0, 0}) {
    SCOPED_TRACE("pressed " + tabs[static_cast<size_t>(pressed)]);
    tap("UI/Tabs/" + tabs[static_cast<size_t>(pressed)]);
    frames(30);  // the page's own show animation
    // All three tabs are checked after each press, so a page left open by the previous one is
    // caught. Page numbers follow the order of the names: Page0 belongs to TabMode.
    for (int i = 0; i < 3; ++i) {
      const std::string header = "UI/Tabs/" + tabs[static_cast<size_t>(i)];
      const bool on = i == pressed;
      EXPECT_EQ(component<game::TabHeader>(header).active, on) << header;
      EXPECT_EQ(object("UI/Panel/Page" + std::to_string(i)).activeSelf(), on);
      EXPECT_EQ(object(header + "/Underline").activeSelf(), on);
      EXPECT_EQ(object(header + "/Dim").activeSelf(), !on);
      EXPECT_EQ(component<engine::Text>(header + "/Label").color,
                on ? game::GameConfig::mainColor : engine::Color::white());
    }
    // By now 34 frames have passed since the press, 4 in tap() and 30 after it, a little under 0.6
    // seconds for the rows to arrive.
    if (pressed == 2) {
      EXPECT_NEAR(object("UI/Panel/Page2/FromLeft").transform().anchoredPosition().x, 0, 1e-3f)
          << "the page's rows slide into place when it opens";
    }
  }
}

TEST_F(UiKitScene, TheDifficultyStepperWrapsAndTheSkinStepperStopsAtItsEnds) {
  const std::string mode = "UI/Panel/Page0/Difficulty";
  auto& selectMode = component<game::SelectMode>(mode);
  EXPECT_EQ(selectMode.currentDifficultMode, game::DifficultMode::normal) << "the run's own";
  tap(mode + "/Next");
  EXPECT_EQ(shownOption(mode, {"Easy", "Normal", "Hard"}), "Hard");
  tap(mode + "/Next");
  EXPECT_EQ(shownOption(mode, {"Easy", "Normal", "Hard"}), "Easy") << "hard wraps to easy";
  // Stepping back from easy must land on hard, so the wrap works in both directions.
  tap(mode + "/Previous");
  EXPECT_EQ(selectMode.currentDifficultMode, game::DifficultMode::hard);
  // The stepper changes only its own component here; the level controller keeps the difficulty it
  // had.
  EXPECT_EQ(game::LevelController::ins->gameDifficultMode, game::DifficultMode::normal);

  const std::string skin = "UI/Panel/Page0/Skin";
  const std::vector<std::string> skins = {"Default", "Classic", "Neon"};
  EXPECT_EQ(shownOption(skin, skins), "Default");
  EXPECT_FALSE(object(skin + "/Previous").activeSelf()) << "nothing before the first";
  // Two steps from Default, index 0, reach Neon, index 2, the end of the row. One step back gives
  // index 1, and the Next button has to return.
  tap(skin + "/Next");
  tap(skin + "/Next");
  EXPECT_EQ(shownOption(skin, skins), "Neon");
  EXPECT_FALSE(object(skin + "/Next").activeSelf()) << "nothing after the last";
  tap(skin + "/Previous");
  EXPECT_EQ(component<game::CustomSelectOptionUI>(skin).GetCurrentSelection(), 1);
  EXPECT_TRUE(object(skin + "/Next").activeSelf());
}

TEST_F(UiKitScene, TheMotionComponentsMoveAndTheBellAnswersATap) {
  engine::Transform& disc = object("Disc").transform();
  engine::Transform& badge = object("UI/Badge").transform();
  engine::Transform& title = object("UI/Title").transform();
  const float discAngle = disc.localEulerZ;
  const float badgeX = badge.anchoredPosition().x;
  float biggestTitle = 0;
  for (int i = 0; i < 90; ++i) {
    // The title is sampled on each frame and its largest scale kept, since one reading at the end
    // could fall between two punches.
    frames(1);
    biggestTitle = std::max(biggestTitle, title.localScale.x);
  }
  EXPECT_GT(std::fabs(disc.localEulerZ - discAngle), 90) << "the disc turns";
  EXPECT_GT(std::fabs(badge.anchoredPosition().x - badgeX), 1) << "the badge swings";
  EXPECT_GT(biggestTitle, 1.04f) << "the title punches on the beat";

  const auto* camera = world().findObjectOfType<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  // The bell is a world object, so its screen point comes from the camera; tap() would need an
  // Image.
  const engine::Vector2 bell =
      camera->worldToScreenPoint(object("Bell").transform().position().xy());
  engine::ScriptedInput::of(world()).tap(world().time().frameCount + 1, bell);
  frames(3);
  EXPECT_EQ(log.count("Sprite Clicked Bell"), 1u);
  EXPECT_EQ(log.count("Bell tapped"), 1u);
}

}  // namespace
