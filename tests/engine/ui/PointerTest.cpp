/*
 * Feeds scripted touches into a UI world and checks which object reacts. Touches are queued for
 * coming frames, then the frames are run and the callbacks counted. The button tests share a
 * fixture with a labelled button; the others cover presses that miss the UI, a button whose click
 * is bound in scene JSON, and a toggle.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRegistration.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;
using uitest::rectObject;

// A button with a label in the middle of a 400 x 300 screen.
class ButtonClicks : public ::testing::Test {
 protected:
  int clicks = 0;
  // Must stay above buttonObject: members are initialised in declaration order, and the button is
  // created in this world.
  uitest::UiWorld ui{400, 300};
  GameObject* buttonObject =
      rectObject(ui.world, "Button", ui.root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 60});
  Button* button = nullptr;
  void SetUp() override {
    buttonObject->addComponent<Image>();
    button = buttonObject->addComponent<Button>();
    button->onClick.add([this] { ++clicks; });
    rectObject(ui.world, "Label", &buttonObject->transform(), {0, 0}, {1, 1}, {})
        ->addComponent<Text>()
        ->text = "OK";
  }
};

TEST_F(ButtonClicks, TapOnTheLabelClicksTheButton) {
  // The centre of the screen, where the label covers the button, so a press that lands on the
  // label has to reach its parent.
  ui.script().tap(ui.nextFrame(), {200, 150});
  ui.frames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClicks, TapPressedAndReleasedInOneFrameStillClicks) {
  uint64_t f = ui.nextFrame();
  // Down and up arrive in the same frame, so code that looks at the touch state once per frame
  // would miss the tap.
  ui.script().atFrame(f, {ScriptedStep::Kind::TouchDown, 3, {200, 150}, 0, {}});
  ui.script().atFrame(f, {ScriptedStep::Kind::TouchUp, 3, {200, 150}, 0, {}});
  ui.frames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClicks, NoClickWhenReleasedElsewhereOrNotInteractable) {
  using K = ScriptedStep::Kind;
  uint64_t f = ui.nextFrame();
  ui.script().atFrame(f, {K::TouchDown, 0, {200, 150}, 0, {}});
  // The 120 by 60 button spans 140 to 260 and 120 to 180, so this release is well outside it.
  ui.script().atFrame(f + 2, {K::TouchUp, 0, {20, 20}, 0, {}});
  ui.frames(4);
  EXPECT_EQ(clicks, 0);

  // Set on the root, so the button below it is blocked too. press() from code is refused in the
  // same way as a touch.
  ui.root()->gameObject().addComponent<CanvasGroup>()->interactable = false;
  ui.script().tap(ui.nextFrame(), {200, 150});
  ui.frames(3);
  EXPECT_EQ(clicks, 0);
  button->press();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonClicks, MissingTheUiGoesToTheWorld) {
  Vector2 downAt{-1, -1};
  int ups = 0;
  auto& events = EventSystem::of(ui.world);
  events.worldPointerDown.add([&](PointerEventData& e) { downAt = e.position; });
  events.worldPointerUp.add([&](PointerEventData&) { ++ups; });
  ui.script().tap(ui.nextFrame(), {30, 40});
  // Starts three frames later, so the two taps don't overlap. If it reached the world, downAt
  // would change and ups would be 2.
  ui.script().tap(ui.nextFrame() + 3, {200, 150});  // on the button: not the world's
  ui.frames(6);
  EXPECT_EQ(downAt, (Vector2{30, 40}));
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 1);
}

TEST(ContentBoundClick, SceneButtonRunsItsBoundOperation) {
  LogCapture log;
  World world;
  Screen::of(world).setSize(400, 300);
  EventSystem::of(world);
  // The scene names its components by type string, so the types must be registered before it is
  // built.
  registerUiComponents(world.system<ComponentRegistry>(), world);
  Json scene = Json::parse(R"({ "objects": [
    { "name": "HUD", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Go", "rect": { "sizeDelta": [100, 100] }, "components": [
        { "type": "Image" },
        { "type": "LogMessage", "message": "Sample button clicked" },
        { "type": "Button", "onClick": [ { "target": "@HUD/Go#LogMessage", "method": "log" },
                                          { "target": "@HUD/Go#LogMessage", "method": "nope" } ] }
      ] } ] } ] })");
  ASSERT_FALSE(SceneLoader(world).build(scene, "test.json").empty());
  ASSERT_NE(world.find("HUD/Go"), nullptr);
  ScriptedInput::of(world).tap(world.time().frameCount + 1, {200, 150});
  for (int i = 0; i < 3; ++i) world.step(1.0 / 60);
  EXPECT_EQ(log.count("Sample button clicked"), 1u);
  // The binding with the unknown method is reported in the log and doesn't stop the valid one from
  // running.
  EXPECT_TRUE(log.contains("has no operation 'nope'"));
}

TEST(ToggleClicks, ClickFlipsAndRaisesOnlyOnRealChanges) {
  // Declared before the world so that it outlives the toggle callback that writes to it.
  std::vector<bool> seen;
  uitest::UiWorld ui;
  auto* o = rectObject(ui.world, "Toggle", ui.root(), {0, 0}, {1, 1}, {});
  o->addComponent<Image>();
  auto* check =
      rectObject(ui.world, "Check", &o->transform(), {0, 0}, {1, 1}, {})->addComponent<Image>();
  auto* toggle = o->addComponent<Toggle>();
  toggle->graphic = check;
  toggle->onValueChanged.add([&](bool v) { seen.push_back(v); });
  // Sets the value it already has, so nothing is raised; the one entry expected below comes from
  // the tap.
  toggle->setIsOn(true);  // already on
  ui.script().tap(ui.nextFrame(), {100, 100});
  ui.frames(3);
  EXPECT_EQ(seen, (std::vector<bool>{false}));
  // The check graphic follows the state and is disabled once the toggle is off.
  EXPECT_FALSE(check->enabled());
}

}  // namespace
