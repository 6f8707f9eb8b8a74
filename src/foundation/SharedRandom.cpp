#include "src/foundation/SharedRandom.h"

namespace game {

engine::Random& SharedRandom::generator() {
  static engine::Random instance;
  return instance;
}

}  // namespace game
