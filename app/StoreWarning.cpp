#include "app/StoreWarning.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "src/ui/Toast.h"
#include "src/ui/ToastManager.h"

namespace app {

void warnWhenProgressIsNotKept(engine::Engine& engine) {
  const engine::Preferences* prefs = engine.services().prefs.get();
  if (prefs == nullptr || prefs->isPersistent()) return;
  auto told = std::make_shared<bool>(false);
  engine.world().addPhaseHook(engine::Phase::Render, [told] {
    if (*told || !game::ToastHolder::Instance) return;
    *told = true;
    if (game::ToastManager* toasts = game::ToastManager::Instance())
      toasts->showToast(kProgressNotKeptToast);
  });
}

}  // namespace app
