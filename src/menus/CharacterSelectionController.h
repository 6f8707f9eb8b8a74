#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/serialize/Fields.h"

namespace game {

// A layout holder of the character names; it does nothing itself.
class CharacterSelectionController : public engine::Component {
 public:
  std::vector<std::string> charcterList;

  void fields(engine::Fields& f) override { f("charcterList", charcterList); }
};

}  // namespace game
