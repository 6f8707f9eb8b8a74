/*
 * Compares the song clock with a threshold every frame until it has fired once.
 */
#include "src/song/trigger/TimeMusicTrigger.h"

#include "engine/core/World.h"
#include "engine/serialize/Fields.h"
#include "src/song/music/MusicController.h"

namespace game {

void TimeMusicTrigger::fields(engine::Fields& f) {
  f("timeTrigger", timeTrigger)("listTrigger", listTrigger);
}

MusicController* TimeMusicTrigger::session() {
  // An empty reference is looked up again, so a clock created later is still found.
  if (!session_) session_ = world().findObjectOfType<MusicController>();
  return session_.get();
}

void TimeMusicTrigger::update() {
  if (fired_) return;
  MusicController* music = session();
  if (music == nullptr || !(music->GetCurrentTimePlay() > timeTrigger)) return;
  // Set before the loop, so a nested update cannot fire twice.
  fired_ = true;
  for (const auto& trigger : listTrigger)
    if (DoTrigger* t = trigger.get()) t->Trigger();
}

}  // namespace game
