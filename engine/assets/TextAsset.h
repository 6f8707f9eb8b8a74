#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ResourceFile.h"

namespace engine {

// A text resource: dialogue, charts, any file read as a whole.
struct TextAsset {
  std::string name;
  std::string text;  // the bytes as UTF-8, without a byte-order mark
  std::vector<std::uint8_t> bytes;

  static std::shared_ptr<TextAsset> load(const ResourceFile& file);
};

}  // namespace engine
