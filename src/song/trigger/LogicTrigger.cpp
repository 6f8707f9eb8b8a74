/*
 * Runs the code handlers, then the scene's calls.
 */
#include "src/song/trigger/LogicTrigger.h"

#include "engine/serialize/Fields.h"

namespace game {

void LogicTrigger::fields(engine::Fields& f) { f("onTrigger", onTriggerCalls); }

void LogicTrigger::Trigger() {
  engine::Ref<LogicTrigger> alive(this);
  onTrigger.raise();
  // A handler may destroy this component, so its members are read only while it lives.
  if (alive && !onTriggerCalls.empty())
    engine::UiActions::of(world()).invokeAll(onTriggerCalls, engine::UiArg::none());
}

}  // namespace game
