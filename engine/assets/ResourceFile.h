#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A resource file found for a load, handed to the loader of the requested type.
struct ResourceFile {
  std::string path;       // as asked for, normalised, without extension: "Level/song1-hard"
  std::string extension;  // the extension that matched: ".json"
  std::string name;       // last part of the path: "song1-hard"
  std::string source;     // the folder or pack it came from, for log lines
  std::vector<std::uint8_t> bytes;

  std::string_view text() const {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  }
};

}  // namespace engine
