#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/song/trigger/DoTrigger.h"

namespace game {

// Fires its triggers when a detector tagged with one of `otherIDs` enters its trigger volume.
class ColliderDetector : public engine::Component {
 public:
  std::vector<engine::Ref<DoTrigger>> triggers;
  std::string myID;
  std::vector<std::string> otherIDs;

  void fields(engine::Fields& f) override;
  // The physics contact pass calls this once per contact, 2D and 3D alike; leaving does nothing.
  void onTriggerEnter(engine::Collider& other) override;

  // A trigger contact with `other` began.
  void OnContact(engine::GameObject& other);
};

}  // namespace game
