/*
 * Looks up the toast manager and the analytics service anew on each call, so callers hold no
 * pointer and need no null checks.
 */
#include "src/menus/SongListShared.h"

#include "engine/runtime/Services.h"
#include "src/ui/ToastManager.h"

namespace game {

void ShowSongListToast(const std::string& text) {
  if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

void SendSongListEvent(const std::string& name) {
  if (engine::Services* services = engine::Services::current())
    if (engine::Analytics* analytics = services->analytics.get()) analytics->designEvent(name);
}

}  // namespace game
