#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "src/data/GameConfig.h"
#include "src/gameplay/dialog/Dialog.h"
#include "src/gameplay/tutorial/TutorialController.h"
#include "tests/gameplay/session/SessionTestWorld.h"

namespace game::testing {

inline std::filesystem::path tutorialFixture() {
  return std::filesystem::path(RHYTHM_SOURCE_DIR) / "tests/gameplay/tutorial/fixture";
}

// The fixture play scene with the tutorial added to its controller, as the session adds it for
// the first story song; markers and dialogues come from the game's own templates and texts.
class TutorialWorld : public SessionWorld {
 public:
  TutorialWorld() {
    tutorial = controller->gameObject().addComponent<TutorialController>();
    frame();  // the tutorial's first frame
  }

  // Live objects of that name (markers are "TutorialHand" and "TutorialWarning").
  int count(const std::string& name) {
    std::vector<engine::SpriteRenderer*> renderers;
    world().findObjectsOfType(renderers, true);
    int n = 0;
    for (auto* r : renderers)
      if (r->gameObject().name() == name && !r->gameObject().isDestroyed()) ++n;
    return n;
  }
  engine::GameObject* marker(const std::string& name) {
    std::vector<engine::SpriteRenderer*> renderers;
    world().findObjectsOfType(renderers, true);
    for (auto* r : renderers)
      if (r->gameObject().name() == name && !r->gameObject().isDestroyed()) return &r->gameObject();
    return nullptr;
  }
  std::vector<Dialog*> dialogs() {
    std::vector<Dialog*> all;
    world().findObjectsOfType(all, true);
    return all;
  }
  Dialog* openDialog() {
    for (Dialog* d : dialogs())
      if (!d->isClosed() && d->gameObject().activeInHierarchy()) return d;
    return nullptr;
  }
  // A real tap on the open dialogue box, then enough frames for its line to be typed.
  void tapDialog() {
    Dialog* d = openDialog();
    ASSERT_NE(d, nullptr);
    const auto* box = d->getComponent<engine::Image>();
    ASSERT_NE(box, nullptr);
    const engine::Rect r = box->screenRect();
    ASSERT_GT(r.width, 0);
    input().tap(world().time().frameCount + 1, r.center(), 9, 1);
    frames(3);
  }
  // Taps through every line until the box closes.
  void closeDialog() {
    for (int i = 0; i < 40 && openDialog() != nullptr; ++i) {
      frames(120);  // the line is typed out
      tapDialog();
    }
    EXPECT_EQ(openDialog(), nullptr) << "the dialogue did not close";
  }
  std::string dialogText() {
    Dialog* d = openDialog();
    return d != nullptr && d->dialogText ? d->dialogText->text : std::string{};
  }
  void tapLane(int lane) { tapAt(laneX(lane), 0); }
  void tapAt(float x, float y) {
    input().tap(world().time().frameCount + 1, screenAt(x, y), 1, 1);
    frame();
  }
  bool paused() { return controller->gameState == GameState::PAUSE_TUTORIAL; }

  TutorialController* tutorial = nullptr;
};

}  // namespace game::testing
