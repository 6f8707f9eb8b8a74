#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/song/trigger/DoTrigger.h"

namespace game {

// Fires its triggers when a detector tagged with one of `otherIDs` touches it.
class ColliderDetector : public engine::Component {
 public:
  std::vector<engine::Ref<DoTrigger>> triggers;
  std::string myID;
  std::vector<std::string> otherIDs;

  void fields(engine::Fields& f) override;

  // A trigger contact with `other` began (2D or 3D alike).
  void OnContact(engine::GameObject& other);
};

}  // namespace game
