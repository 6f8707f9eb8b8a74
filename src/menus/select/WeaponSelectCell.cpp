/*
 * Ties a weapon template to its panel: a click goes to the panel, looked up among the parents if
 * none is set, and id and label come from the template's JSON.
 */
#include "src/menus/select/WeaponSelectCell.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/serialize/Fields.h"
#include "src/menus/select/WeaponSelect.h"

namespace game {

void WeaponSelectCell::fields(engine::Fields& f) {
  SelectionCell::fields(f);
  f("BGSelect", BGSelect)("weaponModel", weaponModel)("coin", coin);
}

void WeaponSelectCell::OnClick() {
  if (!BGSelect) BGSelect = getComponentInParent<WeaponSelect>();
  if (WeaponSelect* panel = BGSelect.get()) panel->OnCellClick(this);
}

void WeaponSelectCell::Init(WeaponSelect* panel, std::shared_ptr<engine::Template> weapon) {
  BGSelect = panel;
  weaponModel = std::move(weapon);
}

// Empty without a template, without an object document or without a "name" entry.
std::string WeaponSelectCell::GetId() const {
  if (!weaponModel) return {};
  const auto& document = weaponModel->document();
  return document.is_object() ? document.value("name", std::string()) : std::string();
}

std::string WeaponSelectCell::GetDisplayName() const {
  std::string name = GetId();
  // Works on a copy: "ice-axe" is displayed as "ice axe".
  std::replace(name.begin(), name.end(), '-', ' ');
  return name;
}

}  // namespace game
