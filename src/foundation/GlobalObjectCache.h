#pragma once

#include <chrono>
#include <map>
#include <string>

#include "engine/core/GameObject.h"

namespace game {

// Scene objects by name and the Unix epoch, held for code that wants them; nothing uses it yet.
struct GlobalObjectCache {
  static inline std::map<std::string, engine::Ref<engine::GameObject>> objects;
  static inline const std::chrono::system_clock::time_point epoch{};
};

}  // namespace game
