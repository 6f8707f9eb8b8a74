#include "engine/assets/JsonAsset.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<JsonAsset> JsonAsset::load(const ResourceFile& file) {
  auto parsed = nlohmann::json::parse(file.text(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    logError("Resource {}{} from {} is not valid JSON", file.path, file.extension, file.source);
    return nullptr;
  }
  auto asset = std::make_shared<JsonAsset>();
  asset->name = file.name;
  asset->data = std::move(parsed);
  return asset;
}

}  // namespace engine
