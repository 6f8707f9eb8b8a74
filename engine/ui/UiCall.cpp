/*
 * Keeps a list of named operations and runs those that content binds to UI events. Typed methods
 * arrive wrapped as functions that return false when the target has the wrong type, so one name
 * can serve several types.
 */
#include "engine/ui/UiCall.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void UiActions::addErased(std::string name, Accepts accepts, Erased fn) {
  entries_.push_back({std::move(name), accepts, std::move(fn)});
}

bool UiActions::resolves(const Component& target, const std::string& method) const {
  for (const Entry& entry : entries_)
    if (entry.name == method && entry.accepts(target)) return true;
  return false;
}

bool UiActions::invoke(Component& target, const std::string& method, const UiArg& arg) {
  // Later registrations (derived types registered after their base) win.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (it->name == method && it->fn(target, arg)) return true;
  logWarning("UI call: {} on '{}' has no operation '{}'", target.typeName(),
             target.gameObject().name(), method);
  return false;
}

void UiActions::invokeAll(const std::vector<UiCall>& calls, const UiArg& eventValue) {
  for (size_t i = 0; i < calls.size(); ++i) {
    const UiCall& call = calls[i];
    Component* target = call.target.get();
    if (target == nullptr) {
      logWarning("UI call '{}': its target is gone", call.method);
      continue;
    }
    if (call.arg.empty()) {
      invoke(*target, call.method, eventValue);
      continue;
    }
    // The fixed text is offered in every form, and the bound method's parameter type picks one.
    // "3" gives 3 and true, "0" gives 0 and false, and "true" gives true but the number 0.
    UiArg fixed = UiArg::of(call.arg);
    char* end = nullptr;
    float number = std::strtof(call.arg.c_str(), &end);
    // strtof leaves end at the start when it read no number; the float then stays 0.
    if (end != call.arg.c_str()) fixed.floatValue = number;
    fixed.boolValue = call.arg == "true" || (end != call.arg.c_str() && number != 0);
    invoke(*target, call.method, fixed);
  }
}

}  // namespace engine
