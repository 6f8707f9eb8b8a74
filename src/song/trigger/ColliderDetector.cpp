#include "src/song/trigger/ColliderDetector.h"

#include <algorithm>

#include "engine/serialize/Fields.h"

namespace game {

void ColliderDetector::fields(engine::Fields& f) {
  f("triggers", triggers)("myID", myID)("otherIDs", otherIDs);
}

void ColliderDetector::OnContact(engine::GameObject& other) {
  const auto* detector = other.getComponent<ColliderDetector>();
  if (detector == nullptr) return;
  if (std::find(otherIDs.begin(), otherIDs.end(), detector->myID) == otherIDs.end()) return;
  for (const auto& trigger : triggers)
    if (DoTrigger* t = trigger.get()) t->Trigger();
}

}  // namespace game
