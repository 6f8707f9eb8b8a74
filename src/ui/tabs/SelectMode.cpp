/*
 * Cycles a difficulty value and activates the list object at the same position. Start copies the
 * value from the level controller if there is one; both steps then end in `changed`, which
 * refreshes the objects before it turns to the ads.
 */
#include "src/ui/tabs/SelectMode.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "src/data/LevelController.h"
#include "src/online/AdsManager.h"

namespace game {

namespace {
constexpr int kEasy = static_cast<int>(DifficultMode::easy);
constexpr int kHard = static_cast<int>(DifficultMode::hard);
}  // namespace

void SelectMode::fields(engine::Fields& f) { f("listDifficultMode", listDifficultMode); }

void SelectMode::start() {
  if (LevelController* run = LevelController::ins.get())
    currentDifficultMode = run->gameDifficultMode;
  ShowCurrentMode();
}

void SelectMode::NextMode() {
  const int mode = static_cast<int>(currentDifficultMode);
  // Hard wraps to easy; other values move up by one.
  currentDifficultMode = static_cast<DifficultMode>(mode >= kHard ? kEasy : mode + 1);
  changed();
}

void SelectMode::PreviousMode() {
  const int mode = static_cast<int>(currentDifficultMode);
  // Easy wraps to hard, the mirror of NextMode.
  currentDifficultMode = static_cast<DifficultMode>(mode <= kEasy ? kHard : mode - 1);
  changed();
}

void SelectMode::changed() {
  ShowCurrentMode();
  if (AdsManager* ads = AdsManager::ins.get()) ads->ShowAdsAndLoading(false);
}

void SelectMode::ShowCurrentMode() {
  const auto current = static_cast<size_t>(currentDifficultMode);
  // The enumeration value serves as the list index; empty entries are skipped but keep their
  // position.
  for (size_t i = 0; i < listDifficultMode.size(); ++i)
    if (engine::GameObject* shown = listDifficultMode[i].get()) shown->setActive(i == current);
}

}  // namespace game
