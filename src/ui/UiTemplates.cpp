/*
 * Two helpers for UI code: one loads a template through the resource service and instantiates it,
 * the other advances a made-up progress value by a random table entry.
 */
#include "src/ui/UiTemplates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Template.h"

namespace game {

engine::GameObject* InstantiateTemplate(engine::World& world, std::string_view name) {
  auto* services = world.findSystem<engine::Services>();
  std::shared_ptr<engine::Template> made;
  if (services != nullptr && services->resources)
    made = services->resources->load<engine::Template>(std::string(name));
  engine::GameObject* root = made ? made->instantiate(world) : nullptr;
  // One message covers each way to fail: no service, no resources, a failed load or a failed
  // instantiation.
  if (root == nullptr) engine::logError("UI template '{}' is missing from the resources", name);
  return root;
}

int AdvanceFakePercent(int percent, const ProgressSteps& steps, engine::Random& random) {
  // Values from 99 up come back unchanged, so a finished 100 is not pulled down to 99.
  if (percent > 98) return percent;
  const int step = steps[static_cast<size_t>(random.range(0, static_cast<int>(steps.size())))];
  // From 97, a step of 5 would give 102 and is cut to 99.
  return std::min(percent + step, 99);
}

}  // namespace game
