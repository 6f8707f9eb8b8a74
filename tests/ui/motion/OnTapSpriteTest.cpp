/*
 * Presses a world position through the physics system and checks what a tappable sprite does in
 * response: it writes a log line, raises its event and, if it has a target object, sends that
 * object a message carrying the tapped component. A small receiver on the target follows the
 * message back to the sprite's text, which proves that the right object was handed over.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Messages.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/Text.h"
#include "src/ui/motion/OnTapSprite.h"
#include "tests/ui/motion/MotionWorld.h"

namespace game::testing {
namespace {

// Stands in for the letter game: reads the text on the object that was tapped.
class LetterReceiver : public engine::Component, public engine::MessageReceiver {
 public:
  std::vector<std::string> letters;
  bool receiveMessage(std::string_view name, const engine::MessageArg& arg) override {
    if (name != OnTapSprite::kMessage) return false;
    auto* tapped = arg.objectAs<engine::Component>();
    auto* text = tapped ? tapped->getComponent<engine::Text>() : nullptr;
    letters.push_back(text ? text->text : "?");
    return true;
  }
};

// One sprite with a collider at (2, 1), stepped through a frame before any press. `physics` is
// initialised from `w`, so `w` must stay declared first. The tap handler captures `this`, so the
// struct has to stay where it was built.
struct TapWorld {
  MotionWorld w;
  engine::PhysicsSystem& physics = w.world.system<engine::PhysicsSystem>();
  OnTapSprite* tap = nullptr;
  int raised = 0;

  TapWorld() {
    engine::GameObject* letter = w.world.createObject("LetterA");
    letter->transform().localPosition = {2, 1, 0};
    letter->addComponent<engine::BoxCollider2D>();
    letter->addComponent<engine::Text>()->text = "A";
    tap = letter->addComponent<OnTapSprite>();
    tap->onTap.add([this] { ++raised; });
    w.frame();
  }
  void press(engine::Vector2 at) {
    engine::PointerEventData event;
    event.worldPosition = {at.x, at.y, 0};
    physics.pointerDown(event);
    physics.pointerUp(event);
  }
};

TEST(OnTapSprite, APressOnItsColliderLogsRaisesAndHandsTheTappedObjectToTheReceiver) {
  TapWorld t;
  auto* game = t.w.world.createObject("TextGame")->addComponent<LetterReceiver>();
  t.tap->messageObject = &game->gameObject();
  // The capture has to exist before the press to see its log line.
  engine::LogCapture log;
  t.press({2, 1});
  EXPECT_EQ(log.count("Sprite Clicked LetterA"), 1u);
  EXPECT_EQ(t.raised, 1);
  EXPECT_EQ(game->letters, std::vector<std::string>{"A"}) << "the receiver reads its text";

  t.press({-3, -3});  // beside it
  EXPECT_EQ(t.raised, 1);
}

// `messageObject` keeps its default here, so the tap must get through its log line and event
// without a target.
TEST(OnTapSprite, WithoutAMessageTargetItOnlyLogsAndRaises) {
  TapWorld t;
  engine::LogCapture log;
  t.press({2, 1});
  EXPECT_EQ(t.raised, 1);
  EXPECT_TRUE(log.contains("Sprite Clicked LetterA"));
}

}  // namespace
}  // namespace game::testing
