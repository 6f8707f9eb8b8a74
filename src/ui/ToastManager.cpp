#include "src/ui/ToastManager.h"

#include "engine/core/Log.h"

namespace game {

void ToastManager::showToast(const std::string& text, bool, std::function<void()>) {
  engine::logInfo("Toast: {}", text);
}

}  // namespace game
