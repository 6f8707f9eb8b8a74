/*
 * Counts scaled frame time and raises onTick with the tempo when advanceBeat reports a beat.
 * Objects listed before start are registered there, later ones in AddTick.
 */
#include "src/song/beat/BPMTick.h"

#include "engine/core/Time.h"
#include "engine/serialize/Fields.h"
#include "src/song/beat/BeatRule.h"
#include "src/song/beat/IBeatReceiver.h"

namespace game {

void BPMTick::fields(engine::Fields& f) { f("bpm", bpm)("listTick", listTick); }

void BPMTick::start() {
  ticking_ = true;
  for (const auto& object : listTick) RegisterReceiver(object.get());
}

void BPMTick::AddTick(engine::GameObject* object) {
  if (object == nullptr) return;
  listTick.emplace_back(object);
  if (ticking_) RegisterReceiver(object);
}

void BPMTick::RegisterReceiver(engine::GameObject* o) {
  if (o == nullptr || o->isDestroyed()) return;
  for (const auto& c : o->components()) {
    auto* receiver = dynamic_cast<IBeatReceiver*>(c.get());
    if (receiver == nullptr || c->isDestroyed()) continue;
    // The slot stays valid because receivers_ only grows until onDestroy, which removes the
    // handlers before clearing it.
    const size_t slot = receivers_.size();
    receivers_.push_back({c.get(), receiver});
    onTick.add(
        [this, slot](std::int32_t tempo) {
          if (receivers_[slot].component) receivers_[slot].receiver->Tick(tempo);
        },
        receiver);
    return;  // one receiver per object
  }
}

void BPMTick::update() {
  beatElapsed += time().deltaTime;
  // At 120 bpm a beat spans 0.5 s: the first is raised as soon as time exceeds 0, the next once it
  // exceeds 0.5.
  if (advanceBeat(beatElapsed, 0.0, bpm, beatIndex)) onTick.raise(bpm);
}

void BPMTick::onDestroy() {
  for (const auto& r : receivers_) onTick.remove(r.receiver);
  receivers_.clear();
}

}  // namespace game
