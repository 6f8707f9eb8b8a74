#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class TabController;

// One header of a tab group: while active it shows `listObjActive` and hides `objInActive`,
// and its label takes the main colour; inactive, the reverse and a white label.
class TabHeader : public engine::Component {
 public:
  bool active = false;
  std::vector<engine::Ref<engine::GameObject>> listObjActive;
  engine::Ref<engine::GameObject> objInActive;
  engine::Ref<engine::Text> text;
  // The group on the nearest ancestor or this object, found at the first frame; may be none.
  engine::Ref<TabController> tabController;

  void fields(engine::Fields& f) override;
  void start() override;

  // Activating a header that is not active yet first switches its whole group off.
  void setActive(bool value);
};

}  // namespace game
