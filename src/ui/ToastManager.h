#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "src/foundation/ObjectPool.h"
#include "src/foundation/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

// Where a finished toast goes back to.
class ICacheOwner {
 public:
  virtual ~ICacheOwner() = default;
  virtual void backToCache(engine::GameObject* obj) = 0;
};

// Short texts that rise a little and vanish; any code shows one with `showToast`. Toast
// objects come from the "Toast" template and are reused; they are drawn under the current
// screen's `ToastHolder`, so they go with its scene.
class ToastManager : public Singleton<ToastManager>, public ICacheOwner {
 public:
  static constexpr const char* kTemplate = "Toast";

  ObjectPool toastCache;

  // Shows one toast at once, above those still rising. `flag` has no effect; kept for the
  // callers that pass it. Without a holder nothing is shown and `onDone` never runs.
  void showToast(const std::string& text, bool flag = false, std::function<void()> onDone = {});
  void backToCache(engine::GameObject* obj) override;

 private:
  engine::GameObject* CreateToastObject();
};

}  // namespace game
