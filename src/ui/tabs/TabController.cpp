/*
 * Gathers the tab headers under its object once, at start, and switches them all off on request,
 * passing over references that have become empty.
 */
#include "src/ui/tabs/TabController.h"

#include "engine/core/GameObject.h"
#include "src/ui/tabs/TabHeader.h"

namespace game {

void TabController::start() {
  std::vector<TabHeader*> found;
  gameObject().getComponentsInChildren<TabHeader>(found, false);
  tabs.assign(found.begin(), found.end());
}

void TabController::DisableAllTab() {
  for (size_t i = 0; i < tabs.size(); ++i)
    if (TabHeader* header = tabs[i].get()) header->setActive(false);
}

}  // namespace game
