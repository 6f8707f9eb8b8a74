#include "src/gameplay/triggers/TimeMusicTrigger.h"

#include "engine/serialize/Fields.h"
#include "src/gameplay/session/GameController.h"
#include "src/song/music/MusicController.h"

namespace game {

void TimeMusicTrigger::fields(engine::Fields& f) {
  f("timeTrigger", timeTrigger)("listTrigger", listTrigger);
}

void TimeMusicTrigger::update() {
  if (fired_) return;
  GameController* session = GameController::THIS.get();
  if (session == nullptr) return;
  MusicController* music = session->musicController.get();
  if (music == nullptr || !(music->GetCurrentTimePlay() > timeTrigger)) return;
  fired_ = true;
  // A trigger may destroy this component; stop walking the list once it is gone.
  engine::Ref<TimeMusicTrigger> alive(this);
  for (size_t i = 0; alive && i < listTrigger.size(); ++i)
    if (DoTrigger* t = listTrigger[i].get()) t->Trigger();
}

}  // namespace game
