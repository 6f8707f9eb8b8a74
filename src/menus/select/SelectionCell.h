#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// What every selection cell shows: a lock, a selection and an in-use mark, and the same three
// as flags.
class SelectionCell : public engine::Component {
 public:
  engine::Ref<engine::GameObject> gLock;
  engine::Ref<engine::GameObject> gSelect;
  engine::Ref<engine::GameObject> gInUse;
  bool isLock = false;
  bool isSelect = false;
  bool isInUse = false;

  void fields(engine::Fields& f) override;

  void UpdateStatus(bool locked, bool selected, bool inUse);
};

}  // namespace game
