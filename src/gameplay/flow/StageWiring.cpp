/*
 * Connects a loaded stage to its session: camera size, lane receptors, beat handlers and health.
 * The handlers registered here hold a handle to the controller and look things up when they fire.
 */
#include "src/gameplay/flow/StageWiring.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "src/data/GameConfig.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/gameplay/health/PlayerHealth2.h"
#include "src/gameplay/session/GameController.h"
#include "src/ui/motion/ImageAnimate.h"

namespace game {

float cameraSizeFor(float aspect) {
  // An aspect of 0.5 gives 3.2 / 0.5 = 6.4, unless the cap is lower. An aspect of zero falls back
  // to 3.2 and avoids the division.
  const float cap = std::min(aspect, GameConfig::maxCameraAspect);
  return cap > 0 ? kBoardHalfWidth / cap : kBoardHalfWidth;
}

void collectTouchEffects(GameController& controller) {
  // Cleared first, so a stage without a tap area leaves no receptors from an earlier one.
  controller.listTouchEffect.clear();
  if (!controller.tTapArea) return;
  std::vector<ImageAnimate*> found;
  controller.tTapArea->gameObject().getComponentsInChildren<ImageAnimate>(found, true);
  controller.listTouchEffect.assign(found.begin(), found.end());
}

// Appends to beatCharacters and to the music's handlers without clearing either, so a second call
// on the same session would make the characters idle twice per beat.
void wireBeats(GameController& controller) {
  MusicController* music = controller.musicController.get();
  MapData* map = controller.mapData.get();
  if (music == nullptr || map == nullptr) return;
  // The song controller may outlive the session by a beat: its handlers find the session
  // through a handle that reads as absent once the session is gone.
  engine::Ref<GameController> self = &controller;
  auto idleOnBeat = [music, &controller, self](const engine::Ref<Character>& character) {
    if (!character) return;
    // The handler keeps the slot and not the character, so whoever stands in that slot at the beat
    // is the one who idles. Slots must therefore not be removed or reordered; a missing character
    // takes none.
    const size_t slot = controller.beatCharacters.size();
    controller.beatCharacters.push_back(character);
    music->onBPMTick.add(
        [self, slot](std::int32_t bpm) {
          const GameController* session = self.get();
          if (session == nullptr) return;
          if (Character* c = session->beatCharacters[slot].get()) c->Idle(bpm);
        },
        &controller);
  };
  idleOnBeat(map->myPlayer);
  idleOnBeat(map->opPlayer);
  if (controller.tTapArea) music->AddTick(&controller.tTapArea->gameObject());
  music->AddTick(&map->gameObject());
  for (const auto& object : map->listTick) music->AddTick(object.get());
  // The girlfriend may also be the opponent, who already has a handler from above.
  if (map->girlFriendPlayer && map->girlFriendPlayer != map->opPlayer)
    idleOnBeat(map->girlFriendPlayer);
}

void wireHealth(GameController& controller) {
  HealthBar* bar = controller.healthBar.get();
  if (bar == nullptr) {
    engine::logError("No health bar on the play scene");
    return;
  }
  engine::Ref<GameController> self = &controller;
  bar->onDie.add(
      [self] {
        if (self) self->PreGameOver();
      },
      &controller);
  if (controller.mapData) bar->Reset(*controller.mapData);
}

// Either bar may be absent, and the other is still filled.
void refillHealth(GameController& controller) {
  if (controller.healthBar) controller.healthBar->RefillFull();
  if (PlayerHealth2::ins) PlayerHealth2::ins->RecoverFull();
}

}  // namespace game
