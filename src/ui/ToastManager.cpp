/*
 * Showing a text takes an idle toast object from the pool, or builds one from the template when
 * the pool hands out none, hangs it under the current holder and starts its Toast component. The
 * manager passes itself along as the cache owner, so the same object can come back through
 * backToCache and serve a later call.
 */
#include "src/ui/ToastManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "src/ui/Toast.h"
#include "src/ui/UiTemplates.h"

namespace game {

void ToastManager::showToast(const std::string& text, bool, std::function<void()> onDone) {
  // Every toast is in the log too, shown or not; peers and tests read it there.
  engine::logInfo("Toast: {}", text);
  ToastHolder* holder = ToastHolder::Instance.get();
  if (holder == nullptr || holder->isDestroyed()) {
    engine::logError("Can not find toast holder. Please add one");
    return;
  }
  engine::GameObject* object = toastCache.Take();
  if (object == nullptr) {
    object = CreateToastObject();
    if (object == nullptr) return;
    // Only a newly built object is entered here; one that came from Take belongs to the pool
    // already.
    toastCache.AddInUse(object);
  }
  object->setActive(true);
  engine::Transform& placed = object->transform();
  placed.setParent(&holder->transform(), true);
  // Scale and position are set after the parenting, because a change of parent can alter the local
  // values.
  placed.localScale = engine::Vector3::one();
  placed.setPosition({0, 0, 0});
  Toast* toast = object->getComponent<Toast>();
  if (toast == nullptr) {
    engine::logError("Template {} has no Toast; toast '{}' not shown", kTemplate, text);
    return;
  }
  toast->showToast(this, text, std::move(onDone));
}

void ToastManager::backToCache(engine::GameObject* obj) { toastCache.Release(obj); }

engine::GameObject* ToastManager::CreateToastObject() {
  return InstantiateTemplate(world(), kTemplate);
}

}  // namespace game
