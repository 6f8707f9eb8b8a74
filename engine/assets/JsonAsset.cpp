/*
 * Turns a resource file's text into a shared JsonAsset; the asset is created only after parsing
 * succeeds, so callers get either complete data or null.
 */
#include "engine/assets/JsonAsset.h"

#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<JsonAsset> JsonAsset::load(const ResourceFile& file) {
  nlohmann::json parsed;
  std::string error;
  if (!parseJson(file.text(), parsed, error)) {
    logError("Resource {}{} from {} is not valid JSON: {}", file.path, file.extension, file.source,
             error);
    return nullptr;
  }
  auto asset = std::make_shared<JsonAsset>();
  asset->name = file.name;
  asset->data = std::move(parsed);
  return asset;
}

}  // namespace engine
