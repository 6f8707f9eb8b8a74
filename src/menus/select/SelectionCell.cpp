/*
 * Keeps a cell's flags and its visible marks in step by writing both from the same arguments; a
 * mark with no object assigned is skipped.
 */
#include "src/menus/select/SelectionCell.h"

#include "engine/serialize/Fields.h"
#include "src/menus/select/SelectionShared.h"

namespace game {

void SelectionCell::fields(engine::Fields& f) {
  f("gLock", gLock)("gSelect", gSelect)("gInUse", gInUse);
}

void SelectionCell::UpdateStatus(bool locked, bool selected, bool inUse) {
  isLock = locked;
  isSelect = selected;
  isInUse = inUse;
  showObject(gLock.get(), locked);
  showObject(gSelect.get(), selected);
  showObject(gInUse.get(), inUse);
}

}  // namespace game
