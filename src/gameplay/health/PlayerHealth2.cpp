/*
 * Keeps a clamped health count and fires the triggers of the bands it falls in at start, on each
 * accepted change and on a full recovery.
 */
#include "src/gameplay/health/PlayerHealth2.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "src/gameplay/health/SessionLookup.h"
#include "src/gameplay/session/GameController.h"

namespace game {

void PlayerHealth2::fields(engine::Fields& f) {
  f("maxHealth", maxHealth)("currentHealth", currentHealth);
  f("listHealthChangeTrigger", listHealthChangeTrigger);
}

void PlayerHealth2::start() {
  ins = this;
  FireHealthTriggers();
}

void PlayerHealth2::Change(std::int32_t delta) {
  GameController* session = SessionController();
  // Changes count only while the session is PLAYING; RecoverFull has no such condition.
  if (session == nullptr || session->gameState != GameState::PLAYING) return;
  engine::logInfo("ChangePlayerHealth2 {}", delta);
  const long next = static_cast<long>(currentHealth) + delta;
  currentHealth = static_cast<std::int32_t>(std::clamp(next, 0L, static_cast<long>(maxHealth)));
  FireHealthTriggers();
  if (currentHealth <= 0) session->PreGameOver();
}

void PlayerHealth2::RecoverFull() {
  currentHealth = maxHealth;
  FireHealthTriggers();
}

// Both ends of a band are inclusive and the loop does not stop at a match, so overlapping bands
// all fire.
void PlayerHealth2::FireHealthTriggers() {
  for (const PlayerHealthChange& row : listHealthChangeTrigger)
    if (row.minHealth <= currentHealth && currentHealth <= row.maxHealth)
      if (DoTrigger* trigger = row.animationTrigger.get()) trigger->Trigger();
}

}  // namespace game
