/*
 * Exposes the preview placement values to the engine's field serialization.
 */
#include "src/data/PlayerProperty.h"

#include "engine/serialize/Fields.h"

namespace game {

void PlayerProperty::fields(engine::Fields& f) {
  f("scale", scale)("offsetPosition", offsetPosition);
}

}  // namespace game
