/*
 * Forwards a component's requests to its owner and that owner's world, and runs the hooks that
 * follow from enabling or disabling it. The awoken_ and enabledCalled_ flags are shared with
 * GameObject, so whichever side acts first, awake() runs once and onEnable() and onDisable()
 * alternate.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

const Time& Component::time() const { return owner_->world().time(); }

void Component::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Without an active, fully built owner only the flag changes; GameObject::activateComponents()
  // reads it when it later runs the hooks.
  if (owner_ == nullptr || !owner_->activeInHierarchy() || owner_->building_) return;
  if (value) {
    if (!awoken_) {
      awoken_ = true;
      awake();
    }
    // awake() may itself have called setEnabled(), so both flags are tested again here.
    if (!enabledCalled_ && enabled_) {
      enabledCalled_ = true;
      onEnable();
    }
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    onDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyPending_ && owner_ != nullptr && owner_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
  return owner_->world().startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) { owner_->world().stopRoutine(handle); }

void Component::stopAllRoutines() { owner_->world().stopRoutinesOf(this); }

bool Component::isRoutineRunning(RoutineHandle handle) const {
  return owner_->world().isRoutineRunning(handle);
}

std::string Component::typeName() const { return readableTypeName(typeid(*this)); }

std::string readableTypeName(const std::type_info& type) {
  int status = 0;
  const char* mangled = type.name();
  // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
