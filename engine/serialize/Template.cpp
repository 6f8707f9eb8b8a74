/*
 * Builds the stored document through SceneLoader on each call and hands back the first root;
 * further roots are still created under `parent`, but the caller gets no pointer to them.
 */
#include "engine/serialize/Template.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/serialize/SceneLoader.h"

namespace engine {

Template::Template(Json document, std::string file)
    : document_(std::make_shared<const Json>(std::move(document))), file_(std::move(file)) {}

GameObject* Template::instantiate(World& world, Transform* parent) const {
  auto roots = SceneLoader(world).build(*document_, file_, parent);
  if (roots.empty()) {
    logError("{}: template made no object", file_);
    return nullptr;
  }
  return roots.front();
}

}  // namespace engine
