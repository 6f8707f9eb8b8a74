#pragma once

#include <string>

namespace game {

// Plain holders kept for data files and tools; the game itself does not use them.

// Two texts attached to a field: a display label and a hint.
struct LabelAttribute {
  std::string label;
  std::string hint;
};

struct EmptyData {};

struct NamedItem {
  std::string name;
};

}  // namespace game
