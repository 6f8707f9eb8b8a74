/*
 * Collects the warnings that the preference store calls for and shows them as toasts from a render
 * hook, once a toast holder exists.
 */
#include "app/StoreWarning.h"

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "src/ui/Toast.h"
#include "src/ui/ToastManager.h"

namespace app {

void warnWhenProgressIsNotKept(engine::Engine& engine) {
  const engine::Preferences* prefs = engine.services().prefs.get();
  if (prefs == nullptr) return;
  auto toasts = std::make_shared<std::vector<const char*>>();
  if (!prefs->movedAsideTo().empty()) toasts->push_back(kProgressUnreadableToast);
  if (!prefs->isPersistent()) toasts->push_back(kProgressNotKeptToast);
  if (toasts->empty()) return;
  engine.world().addPhaseHook(engine::Phase::Render, [toasts] {
    // Until a manager can be reached, the texts stay in the shared list and the next render tries
    // again; clearing it makes later calls do nothing.
    if (toasts->empty() || !game::ToastHolder::Instance) return;
    game::ToastManager* manager = game::ToastManager::Instance();
    if (manager == nullptr) return;
    for (const char* text : *toasts) manager->showToast(text);
    toasts->clear();
  });
}

}  // namespace app
