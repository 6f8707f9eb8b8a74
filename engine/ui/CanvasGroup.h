#pragma once

#include "engine/core/Component.h"
#include "engine/serialize/Fields.h"

namespace engine {

// Fades and gates a UI subtree: `alpha` multiplies every graphic below, `interactable` false
// disables the controls below, `blocksRaycasts` false lets pointers through to what is behind.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void fields(Fields& f) override {
    f("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
    f("ignoreParentGroups", ignoreParentGroups);
  }
};

}  // namespace engine
