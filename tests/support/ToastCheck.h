/*
 * Searches the toasts in use for one whose infoText equals the wanted text exactly; without a
 * ToastManager instance the answer is simply false.
 */
#pragma once

#include <string>

#include "src/ui/Toast.h"
#include "src/ui/ToastManager.h"

namespace testsupport {

// Whether a toast reading `wanted` is up.
inline bool toastShown(const std::string& wanted) {
  game::ToastManager* toasts = game::ToastManager::Instance();
  if (toasts == nullptr) return false;
  for (const auto& shown : toasts->toastCache.usedObjects())
    if (auto* toast = shown->getComponent<game::Toast>(); toast && toast->infoText == wanted)
      return true;
  return false;
}

}  // namespace testsupport
