/*
 * Keeps one selection panel's state in preferences and mirrors it onto the cells under
 * tParentIcon. The first enable or Open() runs InitDefaults(), which unlocks the default items and
 * selects the cell in use. Using or unlocking an item goes through UseCell(), which tells
 * listeners, stores the id and then refreshes cells and buttons. Keys are built from selectId, so
 * panels with different ids keep separate choices and unlocks.
 */
#include "src/menus/CharacterSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/menus/select/CharacterSelectCell.h"
#include "src/menus/select/SelectionShared.h"
#include "src/ui/AlphaLoading.h"
#include "src/ui/tabs/TabHeader.h"

namespace game {

void CharacterSelect::fields(engine::Fields& f) {
  SceneController::fields(f);
  f("selectId", selectId)("templateFolder", templateFolder)("isResetPosition", isResetPosition)(
      "isLoadAsync", isLoadAsync)("customScale", customScale)("listSpriteDefault",
                                                              listSpriteDefault);
  f("tParentIcon", tParentIcon)("tCharacterShow", tCharacterShow)("gButtonUse", gButtonUse)(
      "gButtonUnlockAds", gButtonUnlockAds)("gButtonUnlockCoin", gButtonUnlockCoin);
  f("tCoinNumber", tCoinNumber)("tName", tName)("tDescription", tDescription)(
      "scrollRect", scrollRect)("tabCharacter", tabCharacter)("listDisable", listDisable)(
      "nextButton", nextButton)("onCharacterChange", onCharacterChangeCalls);
}

void CharacterSelect::awake() {
  // The handler holds a bare `this`, so onDestroy() has to remove it by the same key.
  if (nextButton) nextButton->onClick.add([this] { OnNextClicked(); }, this);
}

void CharacterSelect::onEnable() {
  if (!isInitialized) InitDefaults();
}

void CharacterSelect::onDestroy() {
  if (nextButton) nextButton->onClick.remove(this);
}

std::string CharacterSelect::InUseKey() const {
  return PrefKeys::join(selectId, PrefKeys::inUseCharacter);
}

std::string CharacterSelect::UnlockKey(const std::string& id) const {
  return PrefKeys::join(PrefKeys::join(selectId, PrefKeys::unlockCharacter), id);
}

// An id with no stored value reads as 0, which means locked.
bool CharacterSelect::IsUnlocked(const std::string& id) const {
  return Prefs::getInt(UnlockKey(id), 0) != 0;
}

std::string CharacterSelect::inUseId() const {
  const std::string key = InUseKey();
  // Tests for the key itself, so a stored id is returned even when it matches no cell.
  if (Prefs::hasKey(key)) return Prefs::getString(key);
  const auto cells = activeCells<CharacterSelectCell>(tParentIcon.get());
  return cells.empty() ? std::string() : cells.front()->characterModel;
}

void CharacterSelect::InitDefaults() {
  // Set first, so a listener that calls Open() from within this setup does not start it again.
  isInitialized = true;
  // Unlocks come before UpdateState(), which reads them to decide which cells show as locked.
  for (const std::string& id : listSpriteDefault) Prefs::setInt(UnlockKey(id), 1);
  UpdateState();
  // UpdateState() has filled selectedCell with the cell in use, if one matched. Using it also
  // stores its id, so the first cell's default becomes a real preference.
  if (CharacterSelectCell* cell = selectedCell.get()) {
    OnCellClick(cell);
    UseCell(cell);
  }
  ScrollStripToStart(scrollRect.get());
}

void CharacterSelect::UpdateState() {
  const std::string inUse = inUseId();
  for (CharacterSelectCell* cell : activeCells<CharacterSelectCell>(tParentIcon.get()))
    UpdateStateCell(cell, inUse);
}

void CharacterSelect::UpdateStateCell(CharacterSelectCell* cell) {
  if (cell != nullptr) UpdateStateCell(cell, inUseId());
}

void CharacterSelect::UpdateStateCell(CharacterSelectCell* cell, const std::string& inUseItem) {
  const bool unlocked = IsUnlocked(cell->characterModel);
  const bool inUse = inUseItem == cell->characterModel;
  const bool selected = selectedCell && selectedCell->characterModel == cell->characterModel;
  cell->UpdateStatus(!unlocked, selected, inUse);
  // Adopts the cell in use only when nothing is selected, so a refresh does not take away the item
  // the player is previewing.
  if (inUse && !selectedCell) selectedCell = cell;
}

bool CharacterSelect::hasChangeListeners() const {
  return !onCharacterChange.empty() || !onCharacterChangeCalls.empty();
}

void CharacterSelect::UseCell(CharacterSelectCell* cell) {
  if (cell == nullptr) return;
  if (hasChangeListeners()) {
    // Stands in for the id in use when none is stored. With defaults "a" and "b" and nothing
    // stored, using "a" reports no change and using "b" reports one.
    const std::string fallback = listSpriteDefault.empty() ? std::string() : listSpriteDefault[0];
    if (Prefs::getString(InUseKey(), fallback) != cell->characterModel) {
      engine::Ref<CharacterSelect> self = this;
      // Listeners run before the new id is written, so one that reads the preference still sees
      // the old item. If a listener destroys this panel, the method stops and the new id is not
      // stored.
      onCharacterChange.raise();
      if (!self) return;
      engine::UiActions::of(world()).invokeAll(onCharacterChangeCalls, engine::UiArg::none());
      if (!self || !cell) return;
    }
  }
  Prefs::setString(InUseKey(), cell->characterModel);
  // Refreshes the cells before the buttons are chosen from this cell's lock and in-use state.
  UpdateState();
  ShowUseButtons(gButtonUse.get(), gButtonUnlockAds.get(), gButtonUnlockCoin.get(), cell->isLock,
                 cell->coin, cell->isInUse);
}

// A stored id that names no cell leaves nothing selected; the buttons then do nothing.
void CharacterSelect::OnPreviewUse() {
  CharacterSelectCell* cell = selectedCell.get();
  if (cell == nullptr) return;
  UseCell(cell);
  SendSelectionEvent("Game:" + selectId + "CharacterSelect:" + cell->characterModel);
}

void CharacterSelect::OnPreviewUnlockWithAds() {
  CharacterSelectCell* cell = selectedCell.get();
  if (cell == nullptr) return;
  // An item tied to an event is not unlocked by video; the button opens the event's scene instead.
  if (!cell->eventId.empty()) {
    LoadScene(cell->eventId);
    return;
  }
  // The video may finish after this panel is gone, and then the callback does nothing.
  engine::Ref<CharacterSelect> self = this;
  UnlockWithVideo([self] {
    if (self) self->OnUnlockAdRewarded();
  });
}

void CharacterSelect::OnUnlockAdRewarded() {
  UnlockSelected();
  // Runs even when no cell was selected, so the loading overlay does not stay up.
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading();
}

void CharacterSelect::UnlockSelected() {
  CharacterSelectCell* cell = selectedCell.get();
  if (cell == nullptr) return;
  // Copied because UseCell() runs listeners, and the id is still needed afterwards for the event.
  const std::string id = cell->characterModel;
  // Stored before UseCell(), whose refresh would otherwise show the item as still locked.
  Prefs::setInt(UnlockKey(id), 1);
  UseCell(cell);
  SendSelectionEvent("Game:" + selectId + "CharacterUnlock:" + id);
}

// Forgets the item in use, so the first active cell takes its place. Unlocks and the current
// selection stay.
void CharacterSelect::Reset() {
  Prefs::deleteKey(InUseKey());
  UpdateState();
}

void CharacterSelect::Open() {
  if (TabHeader* tab = tabCharacter.get()) tab->setActive(true);
  gameObject().setActive(true);
  // Activating the object may already have done this through onEnable(); the flag keeps it from
  // running twice.
  if (!isInitialized) InitDefaults();
  for (const auto& object : listDisable) showObject(object.get(), false);
}

void CharacterSelect::Open(std::function<void()> next) {
  // An empty `next` keeps the continuation from an earlier call.
  if (next) onNext = std::move(next);
  if (nextButton) nextButton->gameObject().setActive(true);
  Open();
}

void CharacterSelect::Close() {
  gameObject().setActive(false);
  OfferInterstitial();
  // Brings back the objects that Open() hid.
  for (const auto& object : listDisable) showObject(object.get(), true);
}

// The panel stays: the caller's flow may end here (no ad), and a scene change closes it.
void CharacterSelect::OnNextClicked() {
  if (onNext) onNext();
}

}  // namespace game
