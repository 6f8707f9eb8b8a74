#pragma once

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "src/foundation/ObjectPool.h"
#include "src/gameplay/dialog/Dialog.h"
#include "src/gameplay/notes/BoxBase.h"
#include "src/gameplay/session/GameController.h"

namespace testsupport {

// A player for end-to-end tests: taps every player note as it reaches the tap line (holding
// long ones) and taps open dialogue boxes (the story's stage dialogue, the tutorial's prompts)
// every few frames. Call `step` once a frame.
class PlayerBot {
 public:
  bool tapNotes = true;
  // Leaves every n-th note of the player's to pass untouched (0: taps them all).
  int missEvery = 0;
  bool answerDialogues = true;

  void step(engine::World& world) {
    if (tapNotes)
      if (game::GameController* c = game::GameController::THIS.get()) tapDueNotes(world, *c);
    if (answerDialogues) tapOpenDialogue(world);
  }

  void tapDueNotes(engine::World& world, game::GameController& gc) {
    const float line = gc.TapLineY();
    const double frame = 1.0 / 60.0;
    for (game::ObjectPool* pool : {&gc.boxSquarePool, &gc.boxSquareLongPool}) {
      for (const auto& ref : pool->usedObjects()) {
        engine::GameObject* o = ref.get();
        game::BoxBase* box =
            o != nullptr && o->activeInHierarchy() ? o->getComponent<game::BoxBase>() : nullptr;
        if (box == nullptr || box->isOpponent || box->isTouched || tapped_.count(box->boxID))
          continue;
        if (std::fabs(box->WorldY() - line) > 0.25f) continue;
        tapped_.insert(box->boxID);
        if (missEvery > 0 && tapped_.size() % static_cast<size_t>(missEvery) == 0) continue;
        const float x = gc.defaulBoxPos[static_cast<size_t>(box->lane)]->position().x;
        const engine::Vector2 at = gc.mainCamera->worldToScreenPoint({x, line});
        const auto hold = box->IsLongNote()
                              ? static_cast<uint64_t>(box->sizeY / gc.boxSpeed / frame) + 2
                              : uint64_t{1};
        engine::ScriptedInput::of(world).tap(world.time().frameCount + 1, at, box->lane, hold);
      }
    }
  }

  void tapOpenDialogue(engine::World& world) {
    if (world.time().frameCount % 8 != 0) return;
    std::vector<game::Dialog*> dialogs;
    world.findObjectsOfType(dialogs);
    for (game::Dialog* d : dialogs) {
      const auto* box = d->getComponentInChildren<engine::Image>();
      if (d->isClosed() || box == nullptr) continue;
      const engine::Rect r = box->screenRect();
      if (r.width <= 0) continue;
      engine::ScriptedInput::of(world).tap(world.time().frameCount + 1, r.center(), 9, 1);
      return;
    }
  }

 private:
  std::set<int> tapped_;
};

}  // namespace testsupport
