#pragma once

#include <functional>
#include <string>

#include "src/foundation/Singleton.h"

namespace game {

// Short texts that rise and vanish; any code shows one with `showToast`.
// For now it only logs the text; the pooled toast view lands with the screen flow.
class ToastManager : public Singleton<ToastManager> {
 public:
  // `flag` has no effect; kept for the callers that pass it.
  void showToast(const std::string& text, bool flag = false, std::function<void()> onDone = {});
};

}  // namespace game
