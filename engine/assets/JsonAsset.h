#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/ResourceFile.h"

namespace engine {

// A data resource parsed as JSON once at load.
struct JsonAsset {
  std::string name;
  nlohmann::json data;

  // Empty (logged) when the file is not valid JSON.
  static std::shared_ptr<JsonAsset> load(const ResourceFile& file);
};

}  // namespace engine
