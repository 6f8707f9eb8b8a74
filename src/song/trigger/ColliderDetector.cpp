/*
 * Filters contacts by identifier before firing the triggers in list order. The match is one-way:
 * this side needs the other's myID in its otherIDs, whatever the other side lists.
 */
#include "src/song/trigger/ColliderDetector.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/serialize/Fields.h"

namespace game {

void ColliderDetector::fields(engine::Fields& f) {
  f("triggers", triggers)("myID", myID)("otherIDs", otherIDs);
}

void ColliderDetector::onTriggerEnter(engine::Collider& other) { OnContact(other.gameObject()); }

void ColliderDetector::OnContact(engine::GameObject& other) {
  const auto* detector = other.getComponent<ColliderDetector>();
  if (detector == nullptr) return;
  if (std::find(otherIDs.begin(), otherIDs.end(), detector->myID) == otherIDs.end()) return;
  // A trigger may destroy this detector; keep walking only while it is alive.
  engine::Ref<ColliderDetector> alive(this);
  // Indexing with a fresh size check tolerates a trigger that changes the list.
  for (size_t i = 0; alive && i < triggers.size(); ++i)
    if (DoTrigger* t = triggers[i].get()) t->Trigger();
}

}  // namespace game
