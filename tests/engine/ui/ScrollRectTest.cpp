/*
 * Scrolls tall content inside a shorter view and checks the position, the change event and the
 * handling of a drag. The 1000-tall content in a 200-tall view leaves 800 units of travel. The
 * normalized position runs against the content's y: 1 is the top at y 0, and 0 is the end at y
 * 800. Events are gathered in raised, so the tests can tell how often a change was reported and
 * with what value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;
using uitest::rectObject;

// A 200-tall view over 1000-tall content anchored at its top.
class Scrolling : public ::testing::Test {
 protected:
  // Stands before ui so that it is destroyed after the world, whose scroll listener writes into
  // it.
  std::vector<Vector2> raised;
  uitest::UiWorld ui{400, 300};
  GameObject* view =
      rectObject(ui.world, "View", ui.root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200});
  GameObject* content = rectObject(ui.world, "Content", &view->transform(), {0, 1}, {1, 1},
                                   {0, 1000}, {0, 0}, {0.5f, 1});
  ScrollRect* scroll = nullptr;
  void SetUp() override {
    view->addComponent<Image>();
    scroll = view->addComponent<ScrollRect>();
    scroll->content = &content->transform();
    scroll->horizontal = false;
    scroll->onValueChanged.add([this](Vector2 v) { raised.push_back(v); });
    ui.frames(1);
  }
};

TEST_F(Scrolling, StartsAtTheTopAndMapsPositionsBothWays) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  scroll->setVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->transform().anchoredPosition().y, 800);
  scroll->setVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->transform().anchoredPosition().y, 400);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
}

TEST_F(Scrolling, ValueChangedOnlyOnARealChange) {
  scroll->setVerticalNormalizedPosition(1);  // already there
  ui.frames(2);
  EXPECT_TRUE(raised.empty());
  scroll->setVerticalNormalizedPosition(0.25f);
  scroll->setVerticalNormalizedPosition(0.25f);
  ui.frames(2);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_FLOAT_EQ(raised[0].y, 0.25f);
  // Pushing past the end clamps: the first push changes, the next ones do not.
  scroll->setContentPosition({0, 5000});
  scroll->setContentPosition({0, 6000});
  EXPECT_EQ(raised.size(), 2u);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(Scrolling, DraggingScrollsTheContentAndCancelsTheClickOfARowButton) {
  int clicks = 0;
  auto* row =
      rectObject(ui.world, "Row", &content->transform(), {0, 1}, {1, 1}, {0, 200}, {}, {0.5f, 1});
  row->addComponent<Image>();
  row->addComponent<Button>()->onClick.add([&] { ++clicks; });
  // The press lands on the row, which covers screen y 50 to 250 before the drag. Scrolled by 100
  // it covers -50 to 150, so the later tap at y 100 still meets it and proves the button works
  // after the cancelled click.
  ui.script().drag(ui.nextFrame(), {200, 200}, {200, 100}, 4);
  ui.frames(8);
  // Finger up 100 px: the content follows it, so the view moves 100 down the content.
  EXPECT_NEAR(content->transform().anchoredPosition().y, 100, 1e-3f);
  EXPECT_FALSE(raised.empty());
  EXPECT_EQ(clicks, 0);
  ui.script().tap(ui.nextFrame(), {200, 100});
  ui.frames(3);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
