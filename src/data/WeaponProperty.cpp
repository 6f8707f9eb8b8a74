/*
 * Derives a weapon's shown name from its object name, "laser-gun" giving "laser gun", and lists
 * its placement values and description for serialization.
 */
#include "src/data/WeaponProperty.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"

namespace game {

std::string WeaponProperty::weaponName() const {
  // A copy, so the object itself keeps its dashes.
  std::string name = gameObject().name();
  std::replace(name.begin(), name.end(), '-', ' ');
  return name;
}

void WeaponProperty::fields(engine::Fields& f) {
  f("scale", scale)("offsetPosition", offsetPosition)("offsetRotation", offsetRotation)(
      "offsetScale", offsetScale)("description", description);
}

}  // namespace game
