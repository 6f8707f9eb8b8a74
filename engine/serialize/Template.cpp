#include "engine/serialize/Template.h"

#include "engine/core/Log.h"
#include "engine/serialize/SceneLoader.h"

namespace engine {

GameObject* Template::instantiate(World& world, Transform* parent) const {
  auto roots = SceneLoader(world).build(document_, file_, parent);
  if (roots.empty()) {
    logError("{}: template made no object", file_);
    return nullptr;
  }
  return roots.front();
}

}  // namespace engine
