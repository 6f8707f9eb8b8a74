#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class TabHeader;

// A group of tab headers of which at most one is active. The headers are the ones on this
// object and its descendants that are active at the group's first frame.
class TabController : public engine::Component {
 public:
  std::vector<engine::Ref<TabHeader>> tabs;

  void start() override;

  // Every header of the group becomes inactive; before the first frame there are none yet.
  void DisableAllTab();
};

}  // namespace game
