#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/serialize/Template.h"
#include "src/menus/select/SelectionCell.h"

namespace game {

class WeaponSelect;

// One weapon of the weapon panel: the weapon template (its name is the weapon's id) and its price.
class WeaponSelectCell : public SelectionCell {
 public:
  engine::Ref<WeaponSelect> BGSelect;
  std::shared_ptr<engine::Template> weaponModel;
  int coin = 0;

  void fields(engine::Fields& f) override;

  void OnClick();
  void Init(WeaponSelect* panel, std::shared_ptr<engine::Template> weapon);
  std::string GetId() const;
  std::string GetDisplayName() const;
};

}  // namespace game
