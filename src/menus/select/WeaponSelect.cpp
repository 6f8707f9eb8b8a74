/*
 * Runs the weapon panel on top of stored preferences: one key names the weapon in use and one key
 * per weapon marks it unlocked. UpdateState turns those keys into cell flags and marks, so
 * whatever changes a key has to do so before calling it. The first Open unlocks the default
 * weapons and adopts the cell in use; using or unlocking a weapon later goes through OnWeaponUse
 * and OnCellUnlock. GetWeapon gives other code the resulting template.
 */
#include "src/menus/select/WeaponSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/data/PlayerProperty.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/menus/select/SelectionShared.h"
#include "src/menus/select/WeaponSelectCell.h"

namespace game {

namespace {

std::string unlockKey(const std::string& weapon) {
  return PrefKeys::join(PrefKeys::unlockWeaponPrefix, weapon);
}

}  // namespace

void WeaponSelect::fields(engine::Fields& f) {
  f("listDefault", listDefault)("tParentIcon", tParentIcon)("tWeaponShow", tWeaponShow)(
      "gButtonUse", gButtonUse)("gButtonUnlockAds", gButtonUnlockAds)(
      "gButtonUnlockCoin", gButtonUnlockCoin)("tCoinNumber", tCoinNumber)("tName", tName)(
      "scrollRect", scrollRect);
}

std::string WeaponSelect::inUseWeapon() const {
  const auto cells = activeCells<WeaponSelectCell>(tParentIcon.get());
  // With nothing stored yet the first active cell counts as in use; a panel without cells gives an
  // empty id.
  const std::string first = cells.empty() ? std::string() : cells.front()->GetId();
  return Prefs::getString(PrefKeys::inUseWeapon, first);
}

void WeaponSelect::Open() {
  gameObject().setActive(true);
  if (!isInitialized) InitDefaults();
}

void WeaponSelect::Close() {
  gameObject().setActive(false);
  OfferInterstitial();
}

void WeaponSelect::InitDefaults() {
  isInitialized = true;
  // Written before UpdateState, which reads these keys and would otherwise show the default
  // weapons as locked.
  for (const std::string& name : listDefault) Prefs::setInt(unlockKey(name), 1);
  UpdateState();
  // UpdateState has just adopted the cell in use. If the stored weapon matches no cell,
  // selectedCell is still empty and this step is skipped.
  if (WeaponSelectCell* cell = selectedCell.get()) {
    OnCellClick(cell);
    OnWeaponUse(cell);
  }
  ScrollStripToStart(scrollRect.get());
}

void WeaponSelect::UpdateState() {
  const std::string inUse = inUseWeapon();
  for (WeaponSelectCell* cell : activeCells<WeaponSelectCell>(tParentIcon.get())) {
    const std::string name = cell->GetId();
    const bool unlocked = Prefs::getInt(unlockKey(name), 0) != 0;
    const bool isInUse = name == inUse;
    // Computed before the adoption below, so a cell adopted in this pass gets its select mark only
    // in the next one; on first opening, OnWeaponUse makes that second pass.
    const bool selected = selectedCell && selectedCell->GetId() == name;
    cell->UpdateStatus(!unlocked, selected, isInUse);
    if (isInUse && !selectedCell) selectedCell = cell;
  }
}

// Showing the weapon on the previewed character is not built: the click only says why.
void WeaponSelect::OnCellClick(WeaponSelectCell* /*cell*/) {
  engine::GameObject* show = tWeaponShow ? &tWeaponShow->gameObject() : nullptr;
  auto* character = show ? show->getComponentInChildren<PlayerProperty>(true) : nullptr;
  if (character == nullptr) {
    engine::logWarning("Khong tim thay PlayerProperty cho nhan vat {}",
                       show ? show->name() : std::string());
    return;
  }
  engine::logWarning("Load weapon fail. Please check LightSaber holder name : {}",
                     character->gameObject().name());
}

void WeaponSelect::OnWeaponUse(WeaponSelectCell* cell) {
  // A null cell means the current selection is used.
  if (cell != nullptr) selectedCell = cell;
  WeaponSelectCell* used = selectedCell.get();
  if (used == nullptr) return;
  Prefs::setString(PrefKeys::inUseWeapon, used->GetId());
  // Refreshes the flags from the key just written, so the buttons below see the weapon as in use
  // and hide the use button.
  UpdateState();
  ShowUseButtons(gButtonUse.get(), gButtonUnlockAds.get(), gButtonUnlockCoin.get(), used->isLock,
                 used->coin, used->isInUse);
}

// A stored weapon that names no cell leaves nothing selected; the buttons then do nothing.
void WeaponSelect::OnPreviewUse() {
  WeaponSelectCell* cell = selectedCell.get();
  if (cell == nullptr) return;
  OnWeaponUse(cell);
  SendSelectionEvent("Game:WeaponSelect:" + cell->GetId());
}

void WeaponSelect::OnPreviewUnlockWithAds() {
  if (!selectedCell) return;
  // The video can outlast the panel, so the callback holds a weak reference and does nothing once
  // the panel is gone.
  engine::Ref<WeaponSelect> self = this;
  UnlockWithVideo([self] {
    if (self) self->OnCellUnlock(nullptr, true);
  });
}

void WeaponSelect::OnCellUnlock(WeaponSelectCell* cell, bool use) {
  // The video callback passes null, so the weapon unlocked is the one selected when the video
  // ends.
  if (cell == nullptr) cell = selectedCell.get();
  if (cell == nullptr) return;
  const std::string name = cell->GetId();
  // The key has to be set before OnWeaponUse, whose UpdateState reads it to take the lock off the
  // cell.
  Prefs::setInt(unlockKey(name), 1);
  if (use) OnWeaponUse(cell);
  SendSelectionEvent("Game:WeaponUnlock:" + name);
}

std::shared_ptr<engine::Template> WeaponSelect::GetWeapon() const {
  // A live selection wins over the stored name. The search covers a panel that has not been opened
  // yet, and a name that fits no active cell gives null.
  if (selectedCell) return selectedCell->weaponModel;
  const std::string inUse = inUseWeapon();
  for (WeaponSelectCell* cell : activeCells<WeaponSelectCell>(tParentIcon.get()))
    if (cell->GetId() == inUse) return cell->weaponModel;
  return nullptr;
}

}  // namespace game
