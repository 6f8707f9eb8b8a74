/*
 * Registers the selection components by name and binds panel operations to the names UI actions
 * use. Components and actions are looked up by these strings, so renaming a C++ method does not
 * rename its action, and changing a string breaks whatever refers to it.
 */
#include "src/menus/select/SelectionComponents.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UiCall.h"
#include "src/menus/CharacterSelect.h"
#include "src/menus/select/CharacterSelectCell.h"
#include "src/menus/select/MapSelectListLoad.h"
#include "src/menus/select/WeaponSelect.h"
#include "src/menus/select/WeaponSelectCell.h"

namespace game {

void registerSelectionComponents(engine::ComponentRegistry& registry, engine::UiActions& actions) {
  registry.add<CharacterSelect>("CharacterSelect");
  registry.add<CharacterSelectCell>("CharacterSelectCell");
  registry.add<MapSelectListLoad>("MapSelectListLoad");
  registry.add<WeaponSelect>("WeaponSelect");
  registry.add<WeaponSelectCell>("WeaponSelectCell");

  using C = CharacterSelect;
  // Open is overloaded, one form taking a callback as the custom-song flow uses it, so the cast
  // picks the form without arguments. WeaponSelect's Open below needs no cast.
  actions.add<C>("Open", static_cast<void (C::*)()>(&C::Open));
  actions.add<C>("Close", &C::Close);
  actions.add<C>("OnPreviewUse", &C::OnPreviewUse);
  actions.add<C>("OnPreviewUnlockWithAds", &C::OnPreviewUnlockWithAds);
  actions.add<C>("OnUnlockWithCoin", &C::OnUnlockWithCoin);
  actions.add<C>("Reset", &C::Reset);
  actions.add<C>("UpdateState", &C::UpdateState);
  actions.add<CharacterSelectCell>("OnClick", &CharacterSelectCell::OnClick);

  using W = WeaponSelect;
  actions.add<W>("Open", &W::Open);
  actions.add<W>("Close", &W::Close);
  actions.add<W>("OnPreviewUse", &W::OnPreviewUse);
  actions.add<W>("OnPreviewUnlockWithAds", &W::OnPreviewUnlockWithAds);
  actions.add<W>("OnUnlockWithCoin", &W::OnUnlockWithCoin);
  actions.add<W>("UpdateState", &W::UpdateState);
  actions.add<WeaponSelectCell>("OnClick", &WeaponSelectCell::OnClick);
}

}  // namespace game
