/*
 * Sends screen points through the event system and checks which UI object answers. The fixture
 * stacks three images on one canvas: a background, a panel that is its later sibling, and a popup
 * that is the panel's child. The tests change a flag, a group, the active state, a rotation or a
 * sorting order and ask again through hitAt, so the answer shows which object is next in the
 * stack.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;
using uitest::rectObject;

// Two overlapping full-screen panels over a background, on one canvas.
class Raycast : public ::testing::Test {
 protected:
  // Members initialise in this order, so the world must stay above the objects made in it, and the
  // panel above the popup parented to it.
  uitest::UiWorld ui{400, 300};
  GameObject* background = rectObject(ui.world, "Background", ui.root(), {0, 0}, {1, 1}, {});
  GameObject* panel = rectObject(ui.world, "Panel", ui.root(), {0, 0}, {1, 1}, {});
  GameObject* popup =
      rectObject(ui.world, "Popup", &panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
  void SetUp() override {
    background->addComponent<Image>();
    panel->addComponent<Image>();
    popup->addComponent<Image>();
  }
  GameObject* hitAt(Vector2 p) {
    UiRaycastHit hit;
    // No frame is stepped between a test's change and its query, so the canvas is marked dirty
    // here to have the change counted.
    ui.canvas->markDirty();
    return EventSystem::of(ui.world).raycast(p, hit) ? hit.object : nullptr;
  }
};

TEST_F(Raycast, TopmostTargetWins) {
  EXPECT_EQ(hitAt({200, 150}), popup);
  EXPECT_EQ(hitAt({10, 10}), panel);
  EXPECT_EQ(hitAt({500, 10}), nullptr);  // off screen
}

TEST_F(Raycast, GraphicsThatAreNoTargetLetPointersThrough) {
  popup->getComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(hitAt({200, 150}), panel);
  panel->getComponent<Image>()->setEnabled(false);
  EXPECT_EQ(hitAt({200, 150}), background);
}

TEST_F(Raycast, GroupThatDoesNotBlockLetsItsWholeSubtreeThrough) {
  // The group sits on the panel, yet the popup is passed over too, as it is the panel's child.
  panel->addComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(hitAt({200, 150}), background);
  // A group that blocks but is not interactable still stops the pointer.
  panel->getComponent<CanvasGroup>()->blocksRaycasts = true;
  panel->getComponent<CanvasGroup>()->interactable = false;
  EXPECT_EQ(hitAt({200, 150}), popup);
}

TEST_F(Raycast, InactiveObjectsAreNotHit) {
  popup->setActive(false);
  EXPECT_EQ(hitAt({200, 150}), panel);
}

TEST_F(Raycast, HigherSortingCanvasIsOnTop) {
  auto* overlay = ui.world.createObject("Overlay")->addComponent<Canvas>();
  overlay->sortingOrder = 5;
  auto* cover = rectObject(ui.world, "Cover", &overlay->transform(), {0, 0}, {1, 1}, {});
  cover->addComponent<Image>();
  EXPECT_EQ(hitAt({200, 150}), cover);
  overlay->sortingOrder = -5;
  EXPECT_EQ(hitAt({200, 150}), popup);
}

TEST_F(Raycast, TurnedRectsAreHitInTheirOwnSpace) {
  // Turned by 45 degrees, the 100-unit square reaches 70.7 from its centre (200, 150) along each
  // axis. The point (248, 102) is 48 off both ways, and 48 + 48 = 96 is more than 70.7, so it
  // misses.
  popup->transform().localEulerZ = 45;
  // The corner of the unturned square is outside the turned one.
  EXPECT_EQ(hitAt({248, 102}), panel);
  EXPECT_EQ(hitAt({200, 82}), popup);  // the turned square's top point reaches up to ~79
}

}  // namespace
